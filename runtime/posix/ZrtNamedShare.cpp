#include <zrt/ZrtNamedShare.h>

#include <zrt/ZrtMutex.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <string>

// Names become shared-memory object names: a leading slash, blanks as underscores.
namespace {

constexpr mode_t kEveryone = 0666;

std::string ObjectName(const char* name, const char* suffix) {
    std::string object = "/";
    for (const char* p = name; *p; ++p) object.push_back(*p == ' ' || *p == '/' ? '_' : *p);
    return object + suffix;
}

int OpenShared(const std::string& name) {
    int fd = shm_open(name.c_str(), O_RDWR | O_CREAT, kEveryone);
    if (fd >= 0) fchmod(fd, kEveryone);  // the creator's umask must not close it to others
    return fd;
}

}  // namespace

// flock excludes other processes; the process-local mutex excludes the other threads, which share
// the one open file.
struct ZrtNamedMutexRecord {
    int fd = -1;
    CZrtMutex local;
    int depth = 0;
};

CZrtNamedMutex::~CZrtNamedMutex() {
    if (!m_record) return;
    close(m_record->fd);
    delete m_record;
}

int CZrtNamedMutex::Open(const char* name) {
    if (!name || m_record) return ZRT_ERROR;
    int fd = OpenShared(ObjectName(name, ".lock"));
    if (fd < 0) return ZRT_ERROR;
    m_record = new ZrtNamedMutexRecord;
    m_record->fd = fd;
    return ZRT_OK;
}

int CZrtNamedMutex::Lock() {
    if (!m_record) return ZRT_ERROR;
    m_record->local.Lock();
    if (m_record->depth++ > 0) return ZRT_OK;
    while (flock(m_record->fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            --m_record->depth;
            m_record->local.Unlock();
            return ZRT_ERROR;
        }
    }
    return ZRT_OK;
}

int CZrtNamedMutex::Unlock() {
    if (!m_record || m_record->depth == 0) return ZRT_ERROR;
    if (--m_record->depth == 0) flock(m_record->fd, LOCK_UN);
    m_record->local.Unlock();
    return ZRT_OK;
}

struct ZrtSharedMemoryRecord {
    void* view = nullptr;
    std::size_t size = 0;
};

CZrtSharedMemory::~CZrtSharedMemory() {
    if (!m_record) return;
    munmap(m_record->view, m_record->size);
    delete m_record;
}

int CZrtSharedMemory::Open(const char* name, std::size_t size) {
    if (!name || m_record || size == 0) return ZRT_ERROR;
    int fd = OpenShared(ObjectName(name, ""));
    if (fd < 0) return ZRT_ERROR;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0;
    // A new object is empty; growing it fills it with zeros.
    if (ok && static_cast<std::size_t>(info.st_size) < size)
        ok = ftruncate(fd, static_cast<off_t>(size)) == 0;
    void* view = ok ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    close(fd);
    if (view == MAP_FAILED) return ZRT_ERROR;
    m_record = new ZrtSharedMemoryRecord{view, size};
    return ZRT_OK;
}

std::span<std::uint8_t> CZrtSharedMemory::View() const {
    if (!m_record) return {};
    return {static_cast<std::uint8_t*>(m_record->view), m_record->size};
}
