#include "platform/qt/codepage_qt.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kelvo {

// Stateless: a text that ends in the middle of a character must give U+FFFD,
// not silently swallow the cut-off byte.
QString FromCodePage(std::string_view bytes) {
  QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToCodePage(const QString& text) {
  QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace kelvo
