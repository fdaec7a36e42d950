// The direction argument every converter takes: 0 writes the device record from the host
// structure; any other value reads the device record into the host structure.
#pragma once

constexpr int kToDevice = 0;
constexpr int kToHost = 1;

inline bool IsToDevice(int direction) {
    return direction == kToDevice;
}
