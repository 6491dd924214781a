#include "columns/column_set.h"

std::string t_caption::text() const
{
    std::string joined;
    for (const char* piece : pieces)
        if (piece != nullptr) joined += piece;
    return joined;
}
