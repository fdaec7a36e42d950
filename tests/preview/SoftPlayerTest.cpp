// The player library binding and the soft player, driven over the stand-in player library.
#include "StandInFixture.h"

#include <SoftDecodePlayer.h>
#include <SoftPlayerDLinker.h>
#include <SoftPlayerFactory.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Turns every release of a PlayerPtr into a check that destruction answers 0. unique_ptr skips the
// deleter for a null pointer, so a failed creation held in a PlayerPtr does not trip it.
struct PlayerDeleter {
    void operator()(IPlayerInterface* p) const { EXPECT_EQ(DestroySoftPlayer(p), 0); }
};
using PlayerPtr = std::unique_ptr<IPlayerInterface, PlayerDeleter>;

PlayerPtr MakePlayer() {
    return PlayerPtr(CreateSoftPlayer());
}

// Starts from -9 so that a GetPort that answers 0 without writing the port shows up, since 0 is
// itself a valid port.
LONG PortOf(IPlayerInterface& p) {
    LONG port = -9;
    EXPECT_EQ(p.GetPort(&port), 0);
    return port;
}

class SoftPlayerTest : public RendoFixture {};

}  // namespace

// The path is read again on the next creation, so the test can repair it in place. A count of 1
// afterwards shows that the failed attempt kept no reference.
TEST_F(SoftPlayerTest, AbsentLibraryGives64AndTheNextCreationTriesAgain) {
    ASSERT_EQ(GetGlobalCtrl()->SetLibPath(kPlayerLib, "/nonexistent/folder/libRendoKit.so"), 0);
    EXPECT_EQ(CreateSoftPlayer(), nullptr);
    EXPECT_EQ(LastError(), 64u);
    EXPECT_FALSE(PlayerBinder().IsLoaded());

    UseLibrary(RENDO_STANDIN);
    PlayerPtr player = MakePlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(PlayerBinder().References(), 1u);
}

// Uses raw pointers, not PlayerPtr, because the count and the entry rows must be inspected between
// the two destructions. The first one takes the count from 2 to 1 and leaves the rows bound; the
// second takes it to 0 and clears them.
TEST_F(SoftPlayerTest, TwoPlayersHoldOneLoadAndTheLastOneClearsEveryRow) {
    IPlayerInterface* first = CreateSoftPlayer();
    IPlayerInterface* second = CreateSoftPlayer();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(PortOf(*first), 0);
    EXPECT_EQ(PortOf(*second), 1);
    EXPECT_EQ(PlayerBinder().References(), 2u);
    EXPECT_NE(PlayerBinder().Entry(RowOf(kPlayerEntryNames, "Rendo_Play")), nullptr);

    EXPECT_EQ(DestroySoftPlayer(first), 0);
    EXPECT_EQ(PlayerBinder().References(), 1u);
    EXPECT_NE(PlayerBinder().Entry(RowOf(kPlayerEntryNames, "Rendo_Play")), nullptr);
    EXPECT_EQ(DestroySoftPlayer(second), 0);
    EXPECT_EQ(Rendo().portsFreed, 2);
    for (std::size_t row = 0; row < kPlayerRowCount; ++row)
        EXPECT_EQ(PlayerBinder().Entry(row), nullptr) << row;
    EXPECT_EQ(UnloadPlayerLib(), 0) << "at count 0 nothing changes";
    EXPECT_EQ(PlayerBinder().References(), 0u);
}

// Creation takes its library reference before it asks for a port, so running out of ports must
// undo that reference as well.
TEST_F(SoftPlayerTest, NoFreePortGives51AndLeavesNothingBehind) {
    Rendo().portsLeft = 0;
    EXPECT_EQ(CreateSoftPlayer(), nullptr);
    EXPECT_EQ(LastError(), 51u);
    EXPECT_EQ(PlayerBinder().References(), 0u);
}

TEST_F(SoftPlayerTest, PortOutsideTheTableIsRefusedAndGivenBack) {
    Rendo().nextPort = kPlayerPortTableSize;
    EXPECT_EQ(CreateSoftPlayer(), nullptr);
    EXPECT_EQ(LastError(), 51u);
    EXPECT_EQ(Rendo().portsFreed, 1);
    EXPECT_EQ(std::string(Rendo().lastCall), "Rendo_FreePort");
    EXPECT_EQ(PlayerBinder().References(), 0u);
}

TEST_F(SoftPlayerTest, DestroyRefusesNullWith17) {
    EXPECT_EQ(DestroySoftPlayer(nullptr), -1);
    EXPECT_EQ(LastError(), 17u);
}

TEST_F(SoftPlayerTest, MissingEntriesFailOnlyTheOperationsThatNeedThemWith65) {
    UseLibrary(RENDO_STANDIN_PARTIAL);
    PlayerPtr player = MakePlayer();
    ASSERT_TRUE(player) << "a library without most entries still loads";
    EXPECT_EQ(player->OpenFile("a.mp4"), -1);
    EXPECT_EQ(LastError(), 65u);
    // OpenFile has already left 65 behind. Without this reset the next check would pass even if
    // GetPlayedTime set no error.
    SdkSetLastError(0);
    EXPECT_EQ(player->GetPlayedTime(), 0);
    EXPECT_EQ(LastError(), 65u) << "only the error tells a missing entry from a real 0";
    EXPECT_EQ(player->GetVideoTrackCnt(), -1);
    SdkSetLastError(0);
    EXPECT_EQ(player->GetKeyFramePos(1, 2, nullptr), 0);
    EXPECT_EQ(LastError(), 65u);
    EXPECT_EQ(player->StopSound(), -1);
    EXPECT_EQ(LastError(), 12u) << "the process-wide sound-off reports its missing entry as 12";
    EXPECT_EQ(PortOf(*player), 0);
}

TEST_F(SoftPlayerTest, FalseResultsBecome500PlusThePlayersError) {
    PlayerPtr player = MakePlayer();
    ASSERT_TRUE(player);
    Rendo().result = 0;
    Rendo().error = 7;
    EXPECT_EQ(player->OpenFile("clip.mp4"), -1);
    EXPECT_EQ(LastError(), 507u);
    Rendo().error = 40;
    EXPECT_EQ(player->SetVolume(0x8000), -1);
    EXPECT_EQ(LastError(), 540u) << "an error beyond the texts still adds to 500";
    EXPECT_EQ(Rendo().lastArgs[0], 0x8000u);
    EXPECT_EQ(player->GetKeyFramePos(5, 2, nullptr), 0) << "key-frame search answers 0 for failure";
    EXPECT_EQ(player->GetSpecialData(), -1);

    // With result 1 the two conventions part: the key-frame search hands on the library's 1, while
    // OpenFile turns success into 0.
    Rendo().result = 1;
    EXPECT_EQ(player->GetKeyFramePos(5, 2, nullptr), 1);
    EXPECT_EQ(player->OpenFile("clip.mp4"), 0);
    EXPECT_EQ(std::strcmp(reinterpret_cast<const char*>(Rendo().lastArgs[0]), "clip.mp4"), 0);
    Rendo().value = 0x12345678;
    EXPECT_EQ(player->GetSpecialData(), 0x12345678);
}

TEST_F(SoftPlayerTest, InputDataPassesEverythingThroughAndAFullBufferSetsNoError) {
    PlayerPtr player = MakePlayer();
    ASSERT_TRUE(player);
    // Neither the null pointer nor the huge length is checked on the way; both arrive at the
    // library unchanged.
    EXPECT_EQ(player->InputData(nullptr, 0xFFFFFFFFu), 0);
    EXPECT_EQ(Rendo().lastArgs[0], 0u);
    EXPECT_EQ(Rendo().lastArgs[1], 0xFFFFFFFFu);

    Rendo().result = 0;
    Rendo().error = 11;
    // A marker that must survive the failed call. With the usual mapping the library's error 11
    // would have replaced it with 511.
    SdkSetLastError(1234);
    const std::uint8_t data[3] = {1, 2, 3};
    EXPECT_EQ(player->InputData(data, sizeof data), -1);
    EXPECT_EQ(LastError(), 1234u);
}

TEST_F(SoftPlayerTest, StreamWindowAndOverlayArgumentsReachTheLibraryAsWritten) {
    PlayerPtr player = MakePlayer();
    ASSERT_TRUE(player);
    const std::uint8_t header[40] = {'I', 'M', 'R', 'Q'};
    EXPECT_EQ(player->OpenStream(header, sizeof header), 0);
    EXPECT_EQ(Rendo().lastArgs[0], reinterpret_cast<std::uintptr_t>(header));
    EXPECT_EQ(Rendo().lastArgs[1], 40u);
    // The caller gives only the header and its length; this third argument is added by the player.
    EXPECT_EQ(Rendo().lastArgs[2], 0x100000u);

    // The window value and the five numbers after it are all distinct, so a wrong field reaching
    // the library would be noticed.
    const PlayerWindowBlock block{0x1234, {5, 6, 7, 8, 9}};
    EXPECT_EQ(player->Play(&block), 0);
    EXPECT_EQ(std::string(Rendo().lastCall), "Rendo_Play");
    EXPECT_EQ(Rendo().lastArgs[0], 0x1234u);
    EXPECT_EQ(Rendo().lastArgs[1], 0u) << "only the window goes to the library";

    // The 77 does not travel: the library sees 1 as its first argument when the overlay is set,
    // and 0 with colour 0 when it is reset.
    EXPECT_EQ(player->SetOverlayMode(77, 0x00FF00FF), 0);
    EXPECT_EQ(Rendo().lastArgs[0], 1u);
    EXPECT_EQ(Rendo().lastArgs[1], 0x00FF00FFu);
    EXPECT_EQ(player->ResetOverlayMode(), 0);
    EXPECT_EQ(Rendo().lastArgs[0], 0u);
    EXPECT_EQ(Rendo().lastArgs[1], 0u);

    char frame[16] = {};
    EXPECT_EQ(player->ConvertToBmpFile(frame, 16, 4, 2, 3, "shot.bmp"), 0);
    EXPECT_EQ(Rendo().lastPort, -1) << "conversion takes no port";
    EXPECT_EQ(Rendo().lastArgs[4], 3u);

    // These three answer -2 whatever they are given, unlike the volume query below, which fails
    // with -1 and sets an error.
    EXPECT_EQ(player->AudioPreview(1), -2);
    EXPECT_EQ(player->SetDisplayPara(nullptr), -2);
    std::uint32_t handle = 0;
    EXPECT_EQ(player->GetChanHandle(&handle), -2);
    std::uint16_t volume = 0;
    EXPECT_EQ(player->GetVolume(&volume), -1);
    EXPECT_EQ(LastError(), 65u) << "the volume query has no name to bind it";
}

namespace {
// Passed as the user pointer of both callbacks, so a call that should have been dropped is seen as
// a count that moved.
struct Seen {
    int displays = 0;
    LONG width = 0;
    LONG type = 0;
    char* buffer = nullptr;
    int fileEnds = 0;
};
void ZENT_CALL OnDisplay(char* buffer, LONG, LONG width, LONG, LONG, LONG type, void* user) {
    auto* seen = static_cast<Seen*>(user);
    ++seen->displays;
    seen->buffer = buffer;
    seen->width = width;
    seen->type = type;
}
void ZENT_CALL OnFileEnd(void* user) {
    ++static_cast<Seen*>(user)->fileEnds;
}
}  // namespace

// Calls the relays directly, as the library would. A display frame finds its player through the
// port number, while a file end carries the player as its user value; both then hand the owner its
// own user pointer.
TEST_F(SoftPlayerTest, RelaysReachTheOwnerOfThePortAndStopWhenUnregistered) {
    PlayerPtr player = MakePlayer();
    ASSERT_TRUE(player);
    ASSERT_EQ(PortOf(*player), 0) << "port 0 is a valid table entry";
    Seen seen;
    EXPECT_EQ(player->SetDisplayCallBack(&OnDisplay, &seen), 0);
    ASSERT_NE(Rendo().display, nullptr);
    char frame[8] = {};
    Rendo().display(0, frame, 8, 352, 288, 40, 3, 99);
    EXPECT_EQ(seen.displays, 1);
    EXPECT_EQ(seen.buffer, frame);
    EXPECT_EQ(seen.width, 352);
    EXPECT_EQ(seen.type, 3);
    // Same frame on port 1, which no player holds here, so the display count stays at 1.
    Rendo().display(1, frame, 8, 352, 288, 40, 3, 99);
    EXPECT_EQ(seen.displays, 1) << "a port nobody owns reaches no one";

    EXPECT_EQ(player->SetFileEndCallback(&OnFileEnd, &seen), 0);
    EXPECT_EQ(Rendo().fileEndUser, player.get()) << "the library's user value is the player";
    Rendo().fileEnd(0, Rendo().fileEndUser);
    EXPECT_EQ(seen.fileEnds, 1);

    auto relay = Rendo().display;
    EXPECT_EQ(player->SetDisplayCallBack(nullptr, &seen), 0);
    EXPECT_EQ(Rendo().display, nullptr);
    relay(0, frame, 8, 352, 288, 40, 3, 99);
    EXPECT_EQ(seen.displays, 1);
}

// The states are 0 for silent, 1 for exclusive and 2 for shared. b shares and shows 2; a's
// exclusive sound makes both show 1; stopping it through b, although a began it, returns a to 0
// and b to its own 2.
TEST_F(SoftPlayerTest, ExclusiveSoundBelongsToTheProcess) {
    PlayerPtr a = MakePlayer();
    PlayerPtr b = MakePlayer();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->PlaySoundShare(), 0);
    EXPECT_EQ(b->GetSoundState(), 2);
    EXPECT_EQ(a->PlaySound(), 0);
    EXPECT_EQ(a->GetSoundState(), 1);
    EXPECT_EQ(b->GetSoundState(), 1) << "exclusive sound shows on every player";
    EXPECT_EQ(b->StopSound(), 0);
    EXPECT_EQ(std::string(Rendo().lastCall), "Rendo_StopSound");
    EXPECT_EQ(a->GetSoundState(), 0);
    EXPECT_EQ(b->GetSoundState(), 2);

    // A library failure of the process-wide stop is reported as a plain 51, not as 500 plus the
    // player's error.
    Rendo().result = 0;
    EXPECT_EQ(PlayerStopSound(), -1);
    EXPECT_EQ(LastError(), 51u);
    Rendo().result = 1;
    EXPECT_EQ(b->StopSoundShare(), 0);
    EXPECT_EQ(b->GetSoundState(), 0);
}

// Destroy still answers 0 when the library refuses the port, and only the last error, 500 + 2 =
// 502, tells of it. The count of 0 shows that the library reference is released all the same.
TEST_F(SoftPlayerTest, AFailedPortReleaseStillFreesThePlayer) {
    IPlayerInterface* player = CreateSoftPlayer();
    ASSERT_NE(player, nullptr);
    Rendo().result = 0;
    Rendo().error = 2;
    EXPECT_EQ(DestroySoftPlayer(player), 0);
    EXPECT_EQ(LastError(), 502u);
    EXPECT_EQ(PlayerBinder().References(), 0u);
    EXPECT_EQ(Rendo().portsFreed, 1);
}

TEST_F(SoftPlayerTest, ThePoolHoldsAtMost512Players) {
    // More ports than the pool has places, so the 513th creation fails for want of a player, not
    // of a port.
    Rendo().portsLeft = 600;
    std::vector<PlayerPtr> players;
    for (int i = 0; i < 512; ++i) {
        players.push_back(MakePlayer());
        ASSERT_TRUE(players.back()) << i;
    }
    EXPECT_EQ(CreateSoftPlayer(), nullptr);
    EXPECT_EQ(PlayerBinder().References(), 512u) << "a failed creation gives its reference back";
}
