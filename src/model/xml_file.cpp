#include "model/xml_file.h"

#include "model/atomic_file.h"
#include "model/utf8.h"
#include "model/xml_values.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path to_path(const std::wstring& path)
{
    return std::filesystem::path(wide_to_utf8(path));
}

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
