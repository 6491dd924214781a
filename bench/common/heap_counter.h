#pragma once

// Peak heap use per run: every allocation of the process is counted. This header replaces the global
// operator new and delete, so exactly one file of a benchmark includes it, and only the benchmarks
// that report memory pay for the counting.

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_heap_now{0};
std::atomic<long long> g_heap_peak{0};

void note_allocation(void* p)
{
    if (p == nullptr) return;
    const long long now = g_heap_now += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_heap_peak.load();
    while (now > peak && !g_heap_peak.compare_exchange_weak(peak, now)) {
    }
}

// Starts a measurement: the peak restarts from what is held now, which is returned as the base.
long long start_heap_peak()
{
    g_heap_peak = g_heap_now.load();
    return g_heap_now.load();
}

// The most held above `base` since start_heap_peak.
long long heap_peak_above(long long base)
{
    return g_heap_peak.load() - base;
}
}  // namespace

void* operator new(size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    note_allocation(p);
    return p;
}

void operator delete(void* p) noexcept
{
    if (p == nullptr) return;
    g_heap_now -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}
