// What Fenra reads from one Evolution Data Server source's key file.
#pragma once

#include <QString>

namespace fenra {

struct EdsSourceData {
    QString displayName;
    /// The UID of the source this one belongs to (an account or a collection); may be empty.
    QString parent;
    bool enabled = true;
    bool addressBook = false;
};

/// Reads the source's "Data" property: a GLib key file.
EdsSourceData parseEdsSourceData(const QString& keyFile);

} // namespace fenra
