// TIcon: a picture with a 32-bit handle by which the shell's notification record names it.
#pragma once

#include <QIcon>
#include <cstdint>

namespace fenra {

using IconHandle = std::uint32_t;

class TIcon final {
public:
    TIcon();
    explicit TIcon(const QIcon& picture);
    ~TIcon();
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    /// Copies the other icon's picture; this icon keeps its own handle.
    void assign(const TIcon& other);
    void setPicture(const QIcon& picture);
    const QIcon& Picture() const { return picture_; }
    bool Empty() const { return picture_.isNull(); }
    IconHandle Handle() const { return handle_; }

private:
    QIcon picture_;
    IconHandle handle_;
};

/// The picture of a living icon; a null picture for 0 or a freed handle.
QIcon iconFromHandle(IconHandle handle);

} // namespace fenra
