// Writes what the native build says of every hand of fourteen and of thirteen tiles, one line
// each ("digits<TAB>description"), for the comparison with the WebAssembly build.
#include "logic_lines.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Every way to hold `total` tiles with at most four of each value, ascending digits, in
// lexicographic order of the counts of 1, 2, ... 9.
template <typename Visit> void everyHand(int total, Visit visit) {
    std::array<int, 10> count{};
    auto fill = [&](auto& self, int v, int left) -> void {
        if (v == 10) {
            if (left == 0) {
                std::string digits;
                for (int d = 1; d <= 9; ++d) {
                    digits.append(static_cast<std::size_t>(count[static_cast<std::size_t>(d)]),
                                  static_cast<char>('0' + d));
                }
                visit(digits);
            }
            return;
        }
        for (int n = 4; n >= 0; --n) {
            if (n <= left) {
                count[static_cast<std::size_t>(v)] = n;
                self(self, v + 1, left - n);
            }
        }
        count[static_cast<std::size_t>(v)] = 0;
    };
    fill(fill, 1, total);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: web_logic_table OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    everyHand(14, [&](const std::string& d) { out << d << '\t' << web::fourteenLine(d) << '\n'; });
    everyHand(13, [&](const std::string& d) { out << d << '\t' << web::thirteenLine(d) << '\n'; });
    out.close();
    if (!out) {
        std::cerr << "web_logic_table: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
