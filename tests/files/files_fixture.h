#pragma once

// A temporary folder per test, with byte-level reading and writing of its files, and the
// independent reader: /usr/bin/python3 with xml.etree.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavlo_files_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path at(const std::string& name) const { return folder_ / name; }
    std::wstring path(const std::string& name) const { return at(name).wstring(); }
    // The folder as the data code writes folders: with a trailing '/'.
    std::wstring folder_path() const { return folder_.wstring() + L"/"; }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(at(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream stream(at(name), std::ios::binary);
        std::stringstream buffer;
        buffer << stream.rdbuf();
        return buffer.str();
    }
    std::size_t entries_in(const std::string& name) const
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(at(name))) ++count;
        return count;
    }

    std::filesystem::path folder_;
};

// Runs a Python script on a file (sys.argv[1]) and gives what it printed.
inline std::string python_on(const std::string& script, const std::filesystem::path& file)
{
    const std::filesystem::path script_file = file.string() + ".py";
    std::ofstream(script_file) << script;
    const std::string command = "/usr/bin/python3 '" + script_file.string() + "' '" + file.string() + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    std::filesystem::remove(script_file);
    return output;
}
