#include "UserRecord.h"

#include <qorcrypt/CryWipe.h>

#include <cstring>

namespace {
void CopyText(char* out, const char* text) {
    std::memset(out, 0, kCredentialLength + 1);
    if (text) std::memcpy(out, text, strnlen(text, kCredentialLength));
}
}  // namespace

Credentials::Credentials(const Credentials& other) {
    *this = other;
}

Credentials& Credentials::operator=(const Credentials& other) {
    if (this != &other) {
        std::memcpy(user, other.user, sizeof user);
        std::memcpy(password, other.password, sizeof password);
    }
    return *this;
}

Credentials::~Credentials() {
    Wipe();
}

void Credentials::Set(const char* userName, const char* pass) {
    CopyText(user, userName);
    CopyText(password, pass);
}

void Credentials::Wipe() {
    CryWipe(user, sizeof user);
    CryWipe(password, sizeof password);
}

LoginState::~LoginState() {
    Wipe();
}

void LoginState::Wipe() {
    credentials.Wipe();
    CryWipe(session.challenge.data(), session.challenge.size());
    CryWipe(&deviceUserId, sizeof deviceUserId);
}
