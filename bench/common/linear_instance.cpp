#include "common/linear_instance.h"

#include <cmath>
#include <fstream>
#include <sstream>

bool read_linear_instance(const std::string& path, t_linear_instance& instance, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    instance = {};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "#") {
            const auto at = line.rfind(" bars");
            if (at != std::string::npos) {
                const auto start = line.rfind(' ', at - 1);
                instance.reference = std::atoi(line.c_str() + start + 1);
            }
            const auto colon = line.find(':');
            std::istringstream head(line.substr(0, colon));
            std::string word;
            while (head >> word) instance.name = word;
            continue;
        }
        t_linear_instance::t_row row;
        if (keyword == "kerf") {
            if (!(words >> instance.kerf) || instance.kerf < 0) {
                error = path + ":" + std::to_string(number) + ": bad kerf";
                return false;
            }
            continue;
        }
        if (keyword == "profile") {
            if (!(words >> instance.profile_height) || instance.profile_height < 0) {
                error = path + ":" + std::to_string(number) + ": bad profile height";
                return false;
            }
            continue;
        }
        if (!(words >> row.length >> row.quantity) || row.length < 0 || row.quantity < 0 || row.quantity > 10000000) {
            error = path + ":" + std::to_string(number) + ": expected LENGTH QUANTITY";
            return false;
        }
        if (keyword == "bar") {
            instance.bars.push_back(row);
        } else if (keyword == "piece") {
            if (words >> row.angle_1 && !(words >> row.angle_2)) {
                error = path + ":" + std::to_string(number) + ": a piece needs both angles or none";
                return false;
            }
            instance.pieces.push_back(row);
        } else {
            error = path + ":" + std::to_string(number) + ": unknown line '" + keyword + "'";
            return false;
        }
    }
    return true;
}

t_linear_instance generated_linear_instance(std::uint32_t seed, int pieces, int lengths)
{
    t_linear_instance instance;
    instance.name = "generated_" + std::to_string(pieces);
    instance.folder = "generated";
    std::uint32_t state = seed;
    const auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::vector<int> quantity(static_cast<std::size_t>(lengths), 0);
    for (int i = 0; i < pieces; ++i) ++quantity[next() % static_cast<std::uint32_t>(lengths)];
    double total = 0.0;
    for (int l = 0; l < lengths; ++l) {
        const double length = 150 + 28 * l + static_cast<int>(next() % 28);
        instance.pieces.push_back({length, quantity[l]});
        total += length * quantity[l];
    }
    instance.bars.push_back({6000.0, pieces});
    instance.reference = static_cast<int>(std::ceil(total / 6000.0));
    return instance;
}
