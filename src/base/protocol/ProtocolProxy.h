// The link factory: each link class registers how to make, destroy and recognise its objects
// under its protocol slot, and CreateCommandInstance picks the class for a LinkParam block.
// Stream starts of link type 4 and above get the RTSP class of slot 1.
#pragma once

#include "ICommandInterface.h"

#include <cstdint>

enum ProtocolSlot : std::uint32_t {
    kProtocolPrivate = 0,
    kProtocolRtsp = 1,
    kProtocolHttp = 2,
    kProtocolSlots = 3
};

using CreateLinkFunc = ICommandInterface* (*)();
using DestroyLinkFunc = void (*)(ICommandInterface* link);
// 0 when the link is of the slot's class, else -1.
using CheckLinkFunc = int (*)(ICommandInterface* link);

void RegisterProtocol(ProtocolSlot slot, CreateLinkFunc create, DestroyLinkFunc destroy, CheckLinkFunc check);
// 0 when a create function is stored for the slot, else -1.
int IsProtocolRegistered(ProtocolSlot slot);

// A new link for the block (41 when none could be made, 76 when no class is registered).
ICommandInterface* CreateCommandInstance(const LinkParam* param);
// 0, or -1 with 17 for a link of neither the private nor the RTSP class.
int DestroyCommandInstance(ICommandInterface* link);

// Whether a block of this type and command goes to the RTSP class.
bool IsRtspStreamStart(std::uint32_t linkType, std::uint32_t command);

// The pieces of a class's registration, from its own pool.
template <typename T>
struct ProtocolClass {
    static ICommandInterface* Create();
    static void Destroy(ICommandInterface* link) {
        if (auto* object = dynamic_cast<T*>(link)) delete object;
    }
    static int Check(ICommandInterface* link) { return dynamic_cast<T*>(link) ? 0 : -1; }
};
