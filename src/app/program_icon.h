#pragma once
#include <QIcon>

namespace kelvo {

// The program icon (icon 128) in every size the resources hold.
QIcon ProgramIcon();

}  // namespace kelvo
