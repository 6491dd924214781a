#pragma once

// Small projects for the run, check and apply tests.

#include "model/mixed_number.h"
#include "project/project.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

inline t_mixed_number decimal(double value)
{
    return t_mixed_number::from_double(value);
}

inline t_mixed_number fraction(double whole, std::int64_t numerator, std::int64_t denominator)
{
    return t_mixed_number{numerator, denominator, whole};
}

inline t_part_record part(t_mixed_number length, t_mixed_number width, std::int32_t quantity = 1,
                          const wchar_t* material = L"wood")
{
    t_part_record record;
    record.kind = 2;
    record.length = length;
    record.width = width;
    record.quantity = quantity;
    record.material = material;
    return record;
}

inline t_stock_record sheet(t_mixed_number length, t_mixed_number width, std::int32_t quantity = 1,
                            const wchar_t* material = L"wood", double price = 0.0)
{
    t_stock_record record;
    record.kind = 2;
    record.length = length;
    record.width = width;
    record.quantity = quantity;
    record.material = material;
    record.price = price;
    return record;
}

// A project of its own, installed as g_project for the test and removed afterwards; English texts.
class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apply_language("English");
        project_ = std::make_unique<t_project>();
        g_project = project_.get();
    }
    void TearDown() override
    {
        g_project = nullptr;
        project_.reset();
    }

    t_project& p() { return *project_; }

    void add_part(t_part_record record)
    {
        record.id = static_cast<std::int32_t>(p().parts.rows.size());
        p().parts.rows.push_back(std::move(record));
    }
    void add_stock(t_stock_record record)
    {
        record.id = static_cast<std::int32_t>(p().stock.rows.size());
        p().stock.rows.push_back(std::move(record));
    }

    std::unique_ptr<t_project> project_;
};
