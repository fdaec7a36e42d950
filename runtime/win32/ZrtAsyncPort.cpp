#include "common/ZrtAsyncRecord.h"

#include <mswsock.h>
#include <windows.h>
#include <winsock2.h>

#include <cstring>

static_assert(sizeof(OVERLAPPED) <= sizeof(ZrtIoRecord::platform));

namespace {

constexpr DWORD kAcceptAddressRoom = 32;

HANDLE ToPort(ZrtPort* port) {
    return reinterpret_cast<HANDLE>(port);
}

OVERLAPPED* Overlapped(ZrtIoRecord* record) {
    return reinterpret_cast<OVERLAPPED*>(record->platform);
}

SOCKET ToSocket(ZRT_ASYNC_HANDLE handle) {
    return static_cast<SOCKET>(handle);
}

int Started(int result) {
    if (result == 0) return ZRT_OK;
    return WSAGetLastError() == WSA_IO_PENDING ? ZRT_OK : ZRT_ERROR;
}

template <typename Function>
Function Extension(SOCKET socket, GUID id) {
    Function function = nullptr;
    DWORD bytes = 0;
    if (WSAIoctl(socket, SIO_GET_EXTENSION_FUNCTION_POINTER, &id, sizeof(id), &function, sizeof(function),
                 &bytes, nullptr, nullptr) != 0)
        return nullptr;
    return function;
}

int StartAccept(ZrtIoRecord* record) {
    SOCKET listening = ToSocket(record->target);
    auto acceptEx = Extension<LPFN_ACCEPTEX>(listening, WSAID_ACCEPTEX);
    if (!acceptEx) return ZRT_ERROR;
    DWORD bytes = 0;
    if (acceptEx(listening, ToSocket(record->socket), record->buffer, 0, kAcceptAddressRoom,
                 kAcceptAddressRoom, &bytes, Overlapped(record)))
        return ZRT_OK;
    return WSAGetLastError() == ERROR_IO_PENDING ? ZRT_OK : ZRT_ERROR;
}

int StartConnect(ZrtIoRecord* record) {
    SOCKET socket = ToSocket(record->target);
    // Fetched on every call: the extension belongs to the socket's provider.
    auto connectEx = Extension<LPFN_CONNECTEX>(socket, WSAID_CONNECTEX);
    if (!connectEx) return ZRT_ERROR;
    if (connectEx(socket, static_cast<const sockaddr*>(record->address), record->addressLength, nullptr, 0,
                  nullptr, Overlapped(record)))
        return ZRT_OK;
    return WSAGetLastError() == ERROR_IO_PENDING ? ZRT_OK : ZRT_ERROR;
}

int StartFile(ZrtIoRecord* record, bool write) {
    HANDLE file = reinterpret_cast<HANDLE>(record->target);
    BOOL done = write ? WriteFile(file, record->buffer, record->length, nullptr, Overlapped(record))
                      : ReadFile(file, record->buffer, record->length, nullptr, Overlapped(record));
    if (done) return ZRT_OK;
    return GetLastError() == ERROR_IO_PENDING ? ZRT_OK : ZRT_ERROR;
}

}  // namespace

ZrtPort* ZrtPortCreate(int concurrency) {
    HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, static_cast<DWORD>(concurrency));
    return reinterpret_cast<ZrtPort*>(port);
}

int ZrtPortClose(ZrtPort* port) {
    return port && CloseHandle(ToPort(port)) ? 1 : 0;
}

void ZrtPortFree(ZrtPort*) {}

int ZrtPortDequeue(ZrtPort* port, ZrtCompletion* out) {
    DWORD bytes = 0;
    ULONG_PTR key = 0;
    OVERLAPPED* overlapped = nullptr;
    BOOL ok = GetQueuedCompletionStatus(ToPort(port), &bytes, &key, &overlapped, INFINITE);
    DWORD error = ok ? 0 : GetLastError();
    out->ok = ok != FALSE;
    out->error = error;
    out->bytes = bytes;
    out->key = key;
    out->record = reinterpret_cast<ZrtIoRecord*>(overlapped);
    if (!overlapped && (error == ERROR_ABANDONED_WAIT_0 || error == ERROR_INVALID_HANDLE)) return -1;
    return overlapped ? 1 : 0;
}

int ZrtPortPost(ZrtPort* port, std::uintptr_t key, std::uint32_t bytes, ZrtIoRecord* record) {
    return PostQueuedCompletionStatus(ToPort(port), bytes, key, Overlapped(record)) ? ZRT_OK : ZRT_ERROR;
}

int ZrtPortBind(ZrtPort* port, ZRT_ASYNC_HANDLE handle) {
    u_long nonBlocking = 1;
    // A file handle is no socket; it is attached all the same.
    ioctlsocket(ToSocket(handle), FIONBIO, &nonBlocking);
    HANDLE attached = CreateIoCompletionPort(reinterpret_cast<HANDLE>(handle), ToPort(port),
                                             static_cast<ULONG_PTR>(handle), 0);
    return attached ? ZRT_OK : ZRT_ERROR;
}

int ZrtPortStart(ZrtIoRecord* record) {
    WSABUF buffer;
    buffer.buf = static_cast<char*>(record->buffer);
    buffer.len = record->length;
    DWORD flags = 0;
    SOCKET socket = ToSocket(record->target);
    switch (record->op) {
    case ZrtIoOp::Send:
        return Started(WSASend(socket, &buffer, 1, nullptr, 0, Overlapped(record), nullptr));
    case ZrtIoOp::Recv:
        return Started(WSARecv(socket, &buffer, 1, nullptr, &flags, Overlapped(record), nullptr));
    case ZrtIoOp::SendTo:
        return Started(WSASendTo(socket, &buffer, 1, nullptr, 0,
                                 static_cast<const sockaddr*>(record->address), record->addressLength,
                                 Overlapped(record), nullptr));
    case ZrtIoOp::RecvFrom:
        return Started(WSARecvFrom(socket, &buffer, 1, nullptr, &flags,
                                   static_cast<sockaddr*>(record->address),
                                   record->address ? reinterpret_cast<INT*>(&record->addressLength) : nullptr,
                                   Overlapped(record), nullptr));
    case ZrtIoOp::Accept:
        return StartAccept(record);
    case ZrtIoOp::Connect:
        return StartConnect(record);
    case ZrtIoOp::WriteFile:
        return StartFile(record, true);
    case ZrtIoOp::ReadFile:
        return StartFile(record, false);
    default:
        return ZRT_ERROR;
    }
}

ZRT_ASYNC_HANDLE ZrtAsyncTcpSocket() {
    SOCKET created = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_OVERLAPPED);
    return created == INVALID_SOCKET ? -1 : static_cast<ZRT_ASYNC_HANDLE>(created);
}

void ZrtAsyncCloseSocket(ZRT_ASYNC_HANDLE socket) {
    closesocket(ToSocket(socket));
}

int ZrtAsyncProcessorCount() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return static_cast<int>(info.dwNumberOfProcessors);
}
