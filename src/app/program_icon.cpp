#include "app/program_icon.h"

#include <QString>

// The resources live in a static library: register them before first use.
static void InitKelvoResources() { Q_INIT_RESOURCE(kelvo); }

namespace kelvo {

QIcon ProgramIcon() {
  static const bool registered = (InitKelvoResources(), true);
  (void)registered;
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/kelvo/kelvo-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace kelvo
