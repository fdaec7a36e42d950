#include <zrt/ZrtNamedShare.h>

#include <windows.h>

namespace {

// Security attributes whose access list grants everything to Everyone, so that processes of any
// user find and use the objects.
class EveryoneAttributes {
public:
    EveryoneAttributes() {
        SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
        if (!InitializeSecurityDescriptor(&m_descriptor, SECURITY_DESCRIPTOR_REVISION)) return;
        if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &m_sid)) return;
        const DWORD aclSize = GetLengthSid(m_sid) + 16 + sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE);
        m_acl = static_cast<PACL>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, aclSize));
        if (!m_acl || !InitializeAcl(m_acl, aclSize, ACL_REVISION) ||
            !AddAccessAllowedAce(m_acl, ACL_REVISION, GENERIC_ALL, m_sid) ||
            !SetSecurityDescriptorDacl(&m_descriptor, TRUE, m_acl, FALSE))
            return;
        m_attributes.nLength = sizeof m_attributes;
        m_attributes.lpSecurityDescriptor = &m_descriptor;
        m_attributes.bInheritHandle = FALSE;
        m_ok = true;
    }
    ~EveryoneAttributes() {
        if (m_acl) HeapFree(GetProcessHeap(), 0, m_acl);
        if (m_sid) FreeSid(m_sid);
    }
    EveryoneAttributes(const EveryoneAttributes&) = delete;
    EveryoneAttributes& operator=(const EveryoneAttributes&) = delete;

    SECURITY_ATTRIBUTES* Get() { return m_ok ? &m_attributes : nullptr; }

private:
    SECURITY_DESCRIPTOR m_descriptor{};
    SECURITY_ATTRIBUTES m_attributes{};
    PSID m_sid = nullptr;
    PACL m_acl = nullptr;
    bool m_ok = false;
};

}  // namespace

struct ZrtNamedMutexRecord {
    HANDLE handle;
};

CZrtNamedMutex::~CZrtNamedMutex() {
    if (!m_record) return;
    CloseHandle(m_record->handle);
    delete m_record;
}

int CZrtNamedMutex::Open(const char* name) {
    if (!name || m_record) return ZRT_ERROR;
    EveryoneAttributes attributes;
    HANDLE handle = CreateMutexA(attributes.Get(), FALSE, name);
    if (!handle) return ZRT_ERROR;
    m_record = new ZrtNamedMutexRecord{handle};
    return ZRT_OK;
}

int CZrtNamedMutex::Lock() {
    if (!m_record) return ZRT_ERROR;
    DWORD result = WaitForSingleObject(m_record->handle, INFINITE);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED ? ZRT_OK : ZRT_ERROR;
}

int CZrtNamedMutex::Unlock() {
    if (!m_record) return ZRT_ERROR;
    return ReleaseMutex(m_record->handle) ? ZRT_OK : ZRT_ERROR;
}

struct ZrtSharedMemoryRecord {
    HANDLE mapping;
    void* view;
    std::size_t size;
};

CZrtSharedMemory::~CZrtSharedMemory() {
    if (!m_record) return;
    UnmapViewOfFile(m_record->view);
    CloseHandle(m_record->mapping);
    delete m_record;
}

int CZrtSharedMemory::Open(const char* name, std::size_t size) {
    if (!name || m_record || size == 0) return ZRT_ERROR;
    HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name);
    bool created = false;
    if (!mapping) {
        EveryoneAttributes attributes;
        mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, attributes.Get(), PAGE_READWRITE, 0,
                                     static_cast<DWORD>(size), name);
        created = mapping != nullptr;
    }
    if (!mapping) return ZRT_ERROR;
    void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, size);
    if (!view) {
        CloseHandle(mapping);
        return ZRT_ERROR;
    }
    if (created) ZeroMemory(view, size);
    m_record = new ZrtSharedMemoryRecord{mapping, view, size};
    return ZRT_OK;
}

std::span<std::uint8_t> CZrtSharedMemory::View() const {
    if (!m_record) return {};
    return {static_cast<std::uint8_t*>(m_record->view), m_record->size};
}
