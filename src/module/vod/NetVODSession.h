// One playback or download of a device recording: its link, its command thread, its player and
// its save file.
//
// The playback engine makes the session in a slot of its table and calls every operation under
// the session's operation lock, holding a counted reference. The session owns what its objects
// share (VodState), its stream connection (CVodLink), the application's callbacks
// (CVodCallbacks), its player binding (CVodPlayerBinding, with the calls that need only the open
// player in CVodPlayer), its controls (CVodControls) and its save file (CRecordSaveFile). The
// start and the receive callback are in NetVODSession.cpp, the command thread in
// NetVODCommandThread.cpp and the save file's binding in NetVODSaveFile.cpp.
#pragma once

#include "VodCallbacks.h"
#include "VodControls.h"
#include "VodLink.h"
#include "VodPlayerBinding.h"
#include "VodStartParam.h"
#include "VodStartRequest.h"
#include "VodState.h"

#include <BaseEngine.h>
#include <RecordSaveFile.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKPlayback.h>
#include <zrt/ZrtThread.h>

#include <cstdint>
#include <mutex>

class CNetVODSession : public CBaseSession, public CPooled<CNetVODSession, 4, 512>, private ISaveFileOwner {
public:
    CNetVODSession() = default;
    ~CNetVODSession() override;
    CNetVODSession(const CNetVODSession&) = delete;
    CNetVODSession& operator=(const CNetVODSession&) = delete;

    std::int32_t GetUserID() override { return m_state.start.lUserID; }
    int Stop() override { return VODStop(); }
    int FiniSession() override { return 0; }

    // Every operation of the engine runs under this lock. A callback that the operation makes may
    // call the next operation on its own thread.
    std::recursive_mutex& OperationLock() { return m_opLock; }

    int VODStart(std::int32_t index, const VODStartParam& block, const UserView& user);
    // The engine has published the handle: the command thread may start the stream.
    void Go();
    int VODStop();

    // The application's data callback; it is handed the media header at once when there is one.
    int VODSetPlayDataCallBack(DUZ_AZU_PLAYDATACALLBACK callback, void* user);

    CVodControls& Controls() { return m_controls; }
    CVodPlayerBinding& PlayerBinding() { return m_binding; }
    // The calls that need only the open player.
    CVodPlayer& Player() { return m_binding.Calls(); }

    // Save file (NetVODSaveFile.cpp).
    int VODSetSyncDownloadCallBack(DUZ_AZU_SYNCDOWNLOADCALLBACK callback, void* user);
    int VODFuncStartWriteFile(const char* name);
    int VODFuncStopWriteFile();
    int VODCtrlSetConvertType(const std::uint32_t* typeAndWord);

    // The save file's converted output.
    void OnConvertedData(std::uint32_t dataType, std::span<const std::uint8_t> data) override;

private:
    // Link and receive (NetVODSession.cpp).
    int VODOpenLink();
    void VODCloseLink();
    static int VODRecvCallBack(void* context, std::uint8_t* buffer, std::uint32_t length,
                               std::uint32_t error);
    int OnFrame(std::uint8_t* buffer, std::uint32_t length, std::uint32_t error);
    void OnHeaderFrame(zrt::ByteSpan payload);
    void OnStreamData(std::uint8_t* data, std::uint32_t length);

    // Command thread (NetVODCommandThread.cpp).
    static std::uint32_t CommandThreadMain(void* self);
    void CommandThread();
    bool Reposition();

    // Save file (NetVODSaveFile.cpp).
    int StartSaveFile();
    // The synchronous-download report; from the receive thread the state is confirmed first.
    void CallSyncDownloadCBFunc(bool fromReceive);

    std::recursive_mutex m_opLock;

    VodState m_state;
    CVodLink m_link;
    // Callbacks: set on the application's thread, read on the receive and player threads.
    CVodCallbacks m_callbacks;
    CVodPlayerBinding m_binding{m_state, m_callbacks};
    CVodControls m_controls{m_state, m_link, m_binding, m_callbacks};

    CZrtThread m_hCommandThread;
    bool m_threadStarted = false;
    bool m_linkCounted = false;

    // The save file locks itself; the download callback is under the state's file lock.
    CRecordSaveFile m_save{this};
    DUZ_AZU_SYNCDOWNLOADCALLBACK m_fSyncDownload = nullptr;
    void* m_pSyncDownloadUser = nullptr;
};
