#include "common/free_shape_instance.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

bool read_free_shape_instance(const std::filesystem::path& path, t_free_shape_instance& out)
{
    std::ifstream in(path);
    if (!in) return false;
    out.name = path.stem().string();
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            const size_t at = line.find("best known density ");
            if (at != std::string::npos) out.best_density = std::atof(line.c_str() + at + 19);
            continue;
        }
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "sheet") {
            fields >> out.length >> out.width;
        } else if (kind == "part") {
            t_free_shape_line part;
            std::string angles;
            int n = 0;
            fields >> part.quantity >> angles >> n;
            if (!fields || part.quantity <= 0 || part.quantity > 100000 || n < 3 || n > 100000) return false;
            std::istringstream list(angles);
            for (std::string a; std::getline(list, a, ',');) part.angles.push_back(std::atof(a.c_str()));
            for (int k = 0; k < n; ++k) {
                t_point p;
                fields >> p.x >> p.y;
                part.corners.push_back(p);
            }
            if (!fields || part.angles.empty()) return false;
            double twice = 0;
            for (int k = 0; k < n; ++k) {
                const t_point& a = part.corners[k];
                const t_point& b = part.corners[(k + 1) % n];
                twice += a.x * b.y - b.x * a.y;
            }
            part.area = std::fabs(twice) / 2;
            out.parts.push_back(part);
        }
    }
    return out.length > 0 && out.width > 0 && !out.parts.empty();
}
