#include "files/delimited_text_reader.h"

#include <fstream>
#include <string>

namespace {

constexpr int k_end = -1;

// Bytes of the stream as 0..255, k_end at the end or on a read error, with room to push back.
class t_byte_source {
public:
    explicit t_byte_source(std::istream& stream) : stream_(stream) {}

    int next()
    {
        if (!pending_.empty()) {
            const int byte = pending_.back();
            pending_.pop_back();
            return byte;
        }
        const int byte = stream_.get();
        return stream_ ? byte : k_end;
    }

    void push_back(int byte) { pending_.push_back(byte); }

private:
    std::istream& stream_;
    std::basic_string<int> pending_;
};

void skip_byte_order_mark(t_byte_source& source)
{
    const int first = source.next();
    if (first == 0xEF) {
        const int second = source.next();
        if (second == 0xBB) {
            const int third = source.next();
            if (third == 0xBF) return;
            source.push_back(third);
        }
        source.push_back(second);
    }
    source.push_back(first);
}

class t_cell_splitter {
public:
    t_cell_splitter(char separator, t_setter_data_base& setter)
        : separator_(static_cast<unsigned char>(separator)), setter_(setter)
    {
    }

    void run(t_byte_source& source)
    {
        int c = source.next();
        // One separator at the very start of the file is ignored, as after every line end.
        if (c == separator_) c = source.next();
        while (c != k_end) {
            process(c, source);
            c = following(c, source);
        }
        if (!cell_.empty()) deliver();
    }

private:
    void deliver()
    {
        setter_.set_cell(row_, column_, cell_.c_str());
        cell_.clear();
    }

    void process(int c, t_byte_source& source)
    {
        if (c == '"') {
            if (!quoting_) {
                quoting_ = true;
                return;
            }
            const int next = source.next();
            if (next == '"') {
                cell_ += '"';
                return;
            }
            source.push_back(next);
            quoting_ = false;
            return;
        }
        if (c == '\r') return;
        if (quoting_) {
            if (c == '\n')
                cell_ += "\r\n";
            else
                cell_ += static_cast<char>(c);
            return;
        }
        if (c == separator_) {
            deliver();
            ++column_;
        } else if (c == '\n') {
            // A line end delivers its cell even when empty, so a blank line is one empty cell.
            deliver();
            ++row_;
            column_ = 0;
        } else {
            cell_ += static_cast<char>(c);
        }
    }

    // The character to process after c. A separator right after a line end, and a separator right
    // before one, is dropped: many programs write one at the edges of every line.
    int following(int c, t_byte_source& source) const
    {
        int next = source.next();
        if (c == separator_) return next;
        if (c == '\r' || c == '\n') return next == separator_ ? source.next() : next;
        if (next != separator_) return next;
        const int after = source.next();
        if (after == '\r' || after == '\n') return after;
        source.push_back(after);
        return next;
    }

    int separator_;
    t_setter_data_base& setter_;
    std::uint32_t row_ = 0;
    std::uint32_t column_ = 0;
    bool quoting_ = false;
    std::string cell_;
};

}  // namespace

bool read_delimited_text(std::istream& file, char separator, t_setter_data_base& setter)
{
    t_byte_source source(file);
    skip_byte_order_mark(source);
    t_cell_splitter(separator, setter).run(source);
    return true;
}

bool read_delimited_text_file(const std::filesystem::path& path, char separator, t_setter_data_base& setter)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    return read_delimited_text(file, separator, setter);
}
