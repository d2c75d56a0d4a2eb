// Icon resources looked up by name, as the program's pictures are compiled in.
#pragma once

#include <QIcon>
#include <QString>

namespace fenra {

/// The icon resource of that name ("ICON_1" to "ICON_10") at every size it was drawn, read when
/// first drawn; a null icon when there is none.
QIcon loadIconResource(const QString& name);

} // namespace fenra
