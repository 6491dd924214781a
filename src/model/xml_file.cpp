#include "model/xml_file.h"

#include "model/file_helpers.h"
#include "model/atomic_file.h"
#include "model/utf8.h"
#include "model/xml_values.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// pugixml's output gathered into large writes of the save.
class t_save_writer : public pugi::xml_writer {
public:
    explicit t_save_writer(t_atomic_file& file) : file_(file) {}
    void write(const void* data, size_t size) override
    {
        buffer_.append(static_cast<const char*>(data), size);
        if (buffer_.size() >= k_buffer_size) flush();
    }
    void flush()
    {
        file_.write(buffer_);
        buffer_.clear();
    }

private:
    static constexpr std::size_t k_buffer_size = 1 << 16;
    t_atomic_file& file_;
    std::string buffer_;
};

// pugixml's output gathered into one text.
class t_text_writer : public pugi::xml_writer {
public:
    explicit t_text_writer(std::string& text) : text_(text) {}
    void write(const void* data, size_t size) override { text_.append(static_cast<const char*>(data), size); }

private:
    std::string& text_;
};

constexpr const char* k_indent = "\t";

} // namespace

std::string xml_document_text(const pugi::xml_document& document)
{
    std::string text;
    t_text_writer writer(text);
    document.save(writer, k_indent, pugi::format_default, pugi::encoding_utf8);
    return text;
}

bool save_xml_document(const pugi::xml_document& document, const std::wstring& path)
{
    if (path.empty()) return false;
    t_atomic_file file;
    if (!file.open(to_path(path))) return false;
    t_save_writer writer(file);
    document.save(writer, k_indent, pugi::format_default, pugi::encoding_utf8);
    writer.flush();
    return file.commit();
}

namespace {

// The node at depth as pugixml saves it, the lists among its descendants written item by item (the
// elements on the way to a list hold no attributes).
void print_with_items(
    pugi::xml_node node, std::span<const pugi::xml_node> lists, unsigned depth, pugi::xml_writer& writer,
    const std::function<void(pugi::xml_node, const std::function<void(const pugi::xml_document&)>&)>& write_items)
{
    const auto holds_list = [&](pugi::xml_node candidate) {
        for (pugi::xml_node list : lists)
            for (pugi::xml_node up = list; up; up = up.parent())
                if (up == candidate) return true;
        return false;
    };
    if (node.type() != pugi::node_element || !holds_list(node)) {
        node.print(writer, k_indent, pugi::format_default, pugi::encoding_utf8, depth);
        return;
    }
    const std::string tabs(depth, '\t');
    const bool is_list = std::find(lists.begin(), lists.end(), node) != lists.end();
    bool opened = false;
    const auto open = [&] {
        if (opened) return;
        opened = true;
        const std::string start = tabs + "<" + node.name() + ">\n";
        writer.write(start.data(), start.size());
    };
    if (is_list) {
        write_items(node, [&](const pugi::xml_document& item) {
            open();
            for (pugi::xml_node child = item.first_child(); child; child = child.next_sibling())
                child.print(writer, k_indent, pugi::format_default, pugi::encoding_utf8, depth + 1);
        });
    } else {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            open();
            print_with_items(child, lists, depth + 1, writer, write_items);
        }
    }
    if (!opened) {
        const std::string empty = tabs + "<" + node.name() + " />\n";
        writer.write(empty.data(), empty.size());
        return;
    }
    const std::string end = tabs + "</" + node.name() + ">\n";
    writer.write(end.data(), end.size());
}

} // namespace

bool save_xml_document_with_items(
    const pugi::xml_document& document, std::span<const pugi::xml_node> list_elements,
    const std::function<void(pugi::xml_node list, const std::function<void(const pugi::xml_document&)>& write)>&
        write_items,
    const std::wstring& path)
{
    if (path.empty()) return false;
    t_atomic_file file;
    if (!file.open(to_path(path))) return false;
    t_save_writer writer(file);
    const std::string declaration = "<?xml version=\"1.0\"?>\n";
    writer.write(declaration.data(), declaration.size());
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling())
        print_with_items(node, list_elements, 0, writer, write_items);
    writer.flush();
    return file.commit();
}

bool load_xml_document(pugi::xml_document& document, const std::wstring& path)
{
    if (path.empty()) return false;
    std::ifstream stream(to_path(path), std::ios::binary);
    if (!stream.is_open()) return false;
    return static_cast<bool>(document.load(stream, k_xml_parse_options));
}

pugi::xml_node data_root(const pugi::xml_document& document)
{
    return first_child_element(document, "data");
}
