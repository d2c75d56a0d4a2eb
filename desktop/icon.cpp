/*
 * Numbers each icon in one process-wide table, so that its picture can be found by handle. Handles
 * count up from 1 and are not given out again on destruction; an unknown one yields an empty
 * QIcon.
 */
#include "desktop/icon.h"

#include <unordered_map>

namespace fenra {

namespace {

struct IconTable {
    std::unordered_map<IconHandle, const TIcon*> icons;
    IconHandle lastHandle = 0;
};

IconTable& table() {
    static IconTable instance;
    return instance;
}

} // namespace

TIcon::TIcon() : handle_(++table().lastHandle) {
    table().icons.emplace(handle_, this);
}

TIcon::TIcon(const QIcon& picture) : TIcon() {
    picture_ = picture;
}

TIcon::~TIcon() {
    table().icons.erase(handle_);
}

void TIcon::assign(const TIcon& other) {
    // The handle stays, as it stands for the object and not the picture.
    picture_ = other.picture_;
}

void TIcon::setPicture(const QIcon& picture) {
    picture_ = picture;
}

QIcon iconFromHandle(IconHandle handle) {
    const auto icon = table().icons.find(handle);
    return icon == table().icons.end() ? QIcon() : icon->second->Picture();
}

} // namespace fenra
