// The far end of a loopback connection for the link fuzz targets: it writes the fuzz input as
// the device's bytes, then ends its sending side, so the link sees the input and then a close.
#pragma once

#include <LinkTypes.h>
#include <LinkUsers.h>
#include <ProtocolProxy.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <cstdint>
#include <cstring>

class CLinkFuzzPeer {
public:
    static constexpr std::int32_t kEncryptedUser = 1;

    CLinkFuzzPeer() {
        ZRT_Init();
        m_listener = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        ZRT_ADDR_T addr{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
        ZRT_Bind(m_listener, &addr);
        ZRT_Listen(m_listener, 4);
        ZRT_ADDR_T local{};
        ZRT_GetSockAddr(m_listener, &local, nullptr);
        m_port = ZRT_GetAddrPort(&local);
        RegisterLinkUserHooks({&Lookup, nullptr});
    }

    LinkParam Link(std::uint32_t command, bool encrypted) const {
        LinkParam p;
        p.command = command;
        p.connectWaitMs = 1000;
        p.connectTries = 1;
        p.sdkUserId = encrypted ? kEncryptedUser : kNoSdkUser;
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", m_port, &p.deviceAddr);
        return p;
    }

    // Connects a link, then plays the bytes from the device's side; the accepted socket, or -1.
    ZRT_SOCKET Play(ICommandInterface& link, const LinkParam& p, const std::uint8_t* data, std::size_t size) {
        if (link.InitLink(&p) != 0) return ZRT_INVALID_SOCKET;
        return AcceptAndPlay(data, size);
    }
    // Takes the connection a link has made and plays the bytes on it.
    ZRT_SOCKET AcceptAndPlay(const std::uint8_t* data, std::size_t size) {
        ZRT_ADDR_T peer{};
        const ZRT_SOCKET s = ZRT_Accept(m_listener, &peer, 1000);
        if (s == ZRT_INVALID_SOCKET) return s;
        ZRT_SendWithTimeOut(s, data, static_cast<int>(size), 1000);
        ZRT_ShutDown(s, ZRT_SHUT_SEND);
        return s;
    }

private:
    static bool Lookup(std::int32_t user, bool take, LinkUserFacts* out) {
        if (user != kEncryptedUser) return false;
        out->capability = 0x80;
        std::memset(out->sessionKey, 0x5C, sizeof out->sessionKey);
        if (take) out->sequence = 1;
        return true;
    }

    ZRT_SOCKET m_listener = ZRT_INVALID_SOCKET;
    std::uint16_t m_port = 0;
};
