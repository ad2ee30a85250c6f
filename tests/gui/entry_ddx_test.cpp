// The strict parses and the standard messages of dialog data exchange.
#include <QtTest>

#include "platform/codepage.h"
#include "platform/qt/ddx.h"

using namespace kelvo;

class DdxParseTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void unsignedParse_data();
  void unsignedParse();
  void numberParse_data();
  void numberParse();
  void messages();
};

void DdxParseTest::unsignedParse_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<uint>("value");
  QTest::newRow("empty") << QByteArray("") << false << 0u;
  QTest::newRow("blanks only") << QByteArray(" \t ") << false << 0u;
  QTest::newRow("zero") << QByteArray("0") << true << 0u;
  QTest::newRow("zeros") << QByteArray("000") << true << 0u;
  QTest::newRow("plain") << QByteArray("12345") << true << 12345u;
  QTest::newRow("blanks around") << QByteArray(" \t12 \t") << true << 12u;
  QTest::newRow("trailing garbage") << QByteArray("12abc") << false << 0u;
  QTest::newRow("inner blank") << QByteArray("1 2") << false << 0u;
  QTest::newRow("minus") << QByteArray("-5") << false << 0u;
  QTest::newRow("minus zero") << QByteArray("-0") << false << 0u;
  QTest::newRow("plus") << QByteArray("+5") << true << 5u;
  QTest::newRow("plus zero") << QByteArray("+0") << false << 0u;
  QTest::newRow("letters") << QByteArray("abc") << false << 0u;
  QTest::newRow("decimal") << QByteArray("1.5") << false << 0u;
  QTest::newRow("largest") << QByteArray("4294967295") << true << 4294967295u;
  QTest::newRow("overflow saturates") << QByteArray("99999999999") << true << 4294967295u;
  // Only the first 31 bytes are read: what follows them is never seen.
  QTest::newRow("garbage past byte 31") << (QByteArray("7") + QByteArray(30, ' ') + "x") << true << 7u;
  QTest::newRow("garbage at byte 31") << (QByteArray("7") + QByteArray(29, ' ') + "x") << false << 0u;
}

void DdxParseTest::unsignedParse() {
  QFETCH(QByteArray, text);
  QFETCH(bool, ok);
  QFETCH(uint, value);
  std::uint32_t parsed = 0;
  QCOMPARE(DdxParseUInt(std::string(text.constData(), text.size()), parsed), ok);
  if (ok) QCOMPARE(parsed, value);
}

void DdxParseTest::numberParse_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<double>("value");
  QTest::newRow("empty") << QByteArray("") << false << 0.0;
  QTest::newRow("zero") << QByteArray("0") << true << 0.0;
  QTest::newRow("zero point zero") << QByteArray("0.0") << true << 0.0;
  QTest::newRow("minus zero") << QByteArray("-0") << false << 0.0;
  QTest::newRow("point zero") << QByteArray(".0") << false << 0.0;
  QTest::newRow("exponent") << QByteArray("1e2") << true << 100.0;
  QTest::newRow("blanks around") << QByteArray(" 12 ") << true << 12.0;
  QTest::newRow("tab before") << QByteArray("\t3.33") << true << 3.33;
  QTest::newRow("trailing garbage") << QByteArray("12abc") << false << 0.0;
  QTest::newRow("comma decimal") << QByteArray("3,5") << false << 0.0;
  QTest::newRow("negative") << QByteArray("-1.5") << true << -1.5;
  QTest::newRow("leading point") << QByteArray(".5") << true << 0.5;
  QTest::newRow("hex is not read") << QByteArray("0x10") << false << 0.0;
  QTest::newRow("zero then garbage") << QByteArray("0abc") << false << 0.0;
  QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
  QTest::newRow("garbage past byte 31") << (QByteArray("2.5") + QByteArray(28, ' ') + "x") << true << 2.5;
}

void DdxParseTest::numberParse() {
  QFETCH(QByteArray, text);
  QFETCH(bool, ok);
  QFETCH(double, value);
  double parsed = -99.0;
  QCOMPARE(DdxParseReal(std::string(text.constData(), text.size()), parsed), ok);
  if (ok) QCOMPARE(parsed, value);
}

void DdxParseTest::messages() {
  QCOMPARE(CodePageToUtf8(DdxParseUIntMessage()), std::string("“请填入一个正整数。”"));
  QCOMPARE(CodePageToUtf8(DdxParseRealMessage()), std::string("请键入一个数。"));
  QCOMPARE(CodePageToUtf8(FormatDdxMessage(DdxUIntRangeMessage(), "0", "1000000")),
           std::string("“请填入一个在0和1000000之间的整数。”"));
  QCOMPARE(CodePageToUtf8(FormatDdxMessage(DdxRealRangeMessage(), "0", "500")),
           std::string("“请填入一个在0和500之间的数字。”"));
  QCOMPARE(CodePageToUtf8(FormatDdxMessage(DdxStringSizeMessage(), "255")),
           std::string("“请填入不多于255个的字符。”"));
}

QTEST_GUILESS_MAIN(DdxParseTest)
#include "entry_ddx_test.moc"
