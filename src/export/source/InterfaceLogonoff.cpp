// Login, logout and the re-login switch.
#include <zentnetsdk/ZentNetSDKLogin.h>

#include <DeviceActivation.h>
#include <ExportGuard.h>
#include <ResolveServer.h>
#include <UserLogin.h>

#include <cstring>

LONG ZENT_CALL DUZ_AZU_Login_V30(const char* address, unsigned short port, const char* userName,
                                 const char* password, DUZ_AZU_DEVICEINFO_V30* deviceInfo) {
    return ExportCall<LONG>(-1, [&] { return LoginUser(address, port, userName, password, deviceInfo); });
}

LONG ZENT_CALL DUZ_AZU_Login(const char* address, unsigned short port, const char* userName,
                             const char* password, DUZ_AZU_DEVICEINFO* deviceInfo) {
    return ExportCall<LONG>(-1, [&] {
        DUZ_AZU_DEVICEINFO_V30 full{};
        const LONG id = LoginUser(address, port, userName, password, &full);
        if (id >= 0 && deviceInfo) std::memcpy(deviceInfo, &full, sizeof *deviceInfo);
        return id;
    });
}

BOOL ZENT_CALL DUZ_AZU_Logout(LONG userId) {
    return ExportBool([&] { return LogoutUser(userId, UserLinks::kLeaveOpen); });
}

BOOL ZENT_CALL DUZ_AZU_Logout_V30(LONG userId) {
    return ExportBool([&] { return LogoutUser(userId, UserLinks::kClose); });
}

BOOL ZENT_CALL DUZ_AZU_EnableRelogon(BOOL enable, DWORD /*reserved*/) {
    return ExportBool(
        [&] { return GetGlobalCtrl()->EnableRelogon(static_cast<std::uint32_t>(enable)) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_ActivateDevice(const char* address, unsigned short port,
                                      const DUZ_AZU_ACTIVATECFG* param) {
    return ExportBool([&] {
        if (!param || param->dwSize != sizeof *param) return Fail(DUZ_AZU_ERR_PARAMETER);
        return ActivateDevice(address, port, reinterpret_cast<const char*>(param->sPassword));
    });
}

BOOL ZENT_CALL DUZ_AZU_GetDVRIPByResolveSvr_EX(const char* serverAddress, unsigned short serverPort,
                                               const unsigned char* deviceName, unsigned short nameLength,
                                               const unsigned char* serialNumber, unsigned short serialLength,
                                               char* deviceAddress, DWORD* port) {
    return ExportBool([&] {
        std::uint32_t found = 0;
        if (!port) return Fail(DUZ_AZU_ERR_PARAMETER);
        if (!ResolveDeviceAddress(serverAddress, serverPort, reinterpret_cast<const char*>(deviceName),
                                  nameLength, reinterpret_cast<const char*>(serialNumber), serialLength,
                                  deviceAddress, &found))
            return false;
        *port = found;
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetDVRIPByResolveSvr(const char* serverAddress, unsigned short serverPort,
                                            const unsigned char* deviceName, unsigned short nameLength,
                                            const unsigned char* serialNumber, unsigned short serialLength,
                                            char* deviceAddress) {
    DWORD dropped = 0;
    return DUZ_AZU_GetDVRIPByResolveSvr_EX(serverAddress, serverPort, deviceName, nameLength, serialNumber,
                                           serialLength, deviceAddress, &dropped);
}

BOOL ZENT_CALL DUZ_AZU_GetDVRNAMEByResolveSvr(const char* serverAddress, unsigned short serverPort,
                                              const char* deviceAddress, char* deviceName) {
    return ExportBool(
        [&] { return ResolveDeviceName(serverAddress, serverPort, deviceAddress, deviceName); });
}
