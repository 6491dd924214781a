#pragma once

// How an engine reports progress and hands over its solution: a plain function with the caller's
// data. The engine calls function(user_data) and ignores any result.
struct t_engine_callback {
    void (*function)(void* user_data) = nullptr;
    void* user_data = nullptr;

    void call() const
    {
        if (function != nullptr) function(user_data);
    }
};
