// A crypto library instance in two 16-byte aligned blocks sized as the library reports.
#pragma once

#include <qorcrypt/QorCrypto.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

class AlignedBlock {
public:
    explicit AlignedBlock(std::size_t size, std::size_t offset = 0)
        : m_storage(size + 32), m_base(Align(m_storage.data()) + offset) {}
    std::uint8_t* Base() { return m_base; }

private:
    static std::uint8_t* Align(std::uint8_t* p) {
        auto v = reinterpret_cast<std::uintptr_t>(p);
        return reinterpret_cast<std::uint8_t*>((v + 15) & ~std::uintptr_t{15});
    }
    std::vector<std::uint8_t> m_storage;
    std::uint8_t* m_base;
};

class CryTestInstance {
public:
    explicit CryTestInstance(std::uint32_t flags) {
        QORCRY_PARAM param{flags, {}};
        QORCRY_MEM_TAB tabs[2] = {};
        EXPECT_EQ(QORCRY_GetMemSize(&param, tabs), CRY_OK);
        m_persistent = std::make_unique<AlignedBlock>(tabs[0].size);
        m_scratch = std::make_unique<AlignedBlock>(tabs[1].size);
        tabs[0].base = m_persistent->Base();
        tabs[1].base = m_scratch->Base();
        EXPECT_EQ(QORCRY_Create(&param, tabs, &m_handle), CRY_OK);
    }
    void* Handle() const { return m_handle; }

    std::uint32_t Set(std::uint32_t kind, const std::vector<std::uint8_t>& data) {
        return QORCRY_SetParam(m_handle, kind, data.data(), static_cast<std::int32_t>(data.size()));
    }
    std::uint32_t Set(std::uint32_t kind) { return QORCRY_SetParam(m_handle, kind, nullptr, 0); }
    std::uint32_t Run(std::uint32_t op, QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
        return QORCRY_Process(m_handle, op, &in, sizeof(in), &out, sizeof(out));
    }
    // A block-cipher call: data in, same length out, with an optional IV.
    std::uint32_t Cipher(std::uint32_t op, const std::vector<std::uint8_t>& data,
                         std::vector<std::uint8_t>& result, std::uint8_t* iv = nullptr,
                         std::int32_t ivLength = 16) {
        result.assign(data.size(), 0);
        QORCRY_PROC_IN in{data.data(), static_cast<std::int32_t>(data.size()), iv, ivLength, nullptr, 0, 0};
        QORCRY_PROC_OUT out{};
        out.out = result.data();
        out.outCapacity = static_cast<std::int32_t>(result.size());
        return Run(op, in, out);
    }

private:
    std::unique_ptr<AlignedBlock> m_persistent;
    std::unique_ptr<AlignedBlock> m_scratch;
    void* m_handle = nullptr;
};
