// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The import on the real main window: the file is read on a worker thread
// with a progress dialog that can cancel it, a file over the size limit is
// refused, and the preview lets the user correct what was guessed before
// anything changes.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QWheelEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTableView>
#include <QTableWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/conflict_copy_dlg.h"
#include "app/fuel_log_dlg.h"
#include "csv/import_pipeline.h"
#include "csv/import_preview_choices.h"
#include "csv/qt/import_preview_dlg.h"
#include "platform/qt/codepage_qt.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/import_preview_support.h"
#include "support/main_window_support.h"
#include "support/qt_files.h"
#include "support/seams.h"
#include "support/text_literals.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// Holds the import's work at each of its steps until Cancel has been pressed
// on the progress dialog over window, which a timer on the window's thread
// does as soon as the dialog shows: the work is slow whatever the machine.
class CancelWhenProgressShows {
 public:
  explicit CancelWhenProgressShows(QWidget& window) {
    QObject::connect(&m_timer, &QTimer::timeout, [this, &window] {
      auto* progress = Control<QProgressDialog>(&window, "importProgress");
      if (progress == nullptr || !progress->isVisible() || shown) return;
      shown = true;
      QVERIFY(progress->isModal());
      QPushButton* cancel = Control<QPushButton>(progress, "");
      QVERIFY(cancel != nullptr);
      QCOMPARE(cancel->text(), QString::fromUtf8("取消"));
      QTest::mouseClick(cancel, Qt::LeftButton);
      m_pressed = true;
    });
    m_timer.start(10);
  }

  std::atomic<int> steps{0};
  bool shown = false;

 private:
  std::atomic<bool> m_pressed{false};
  QTimer m_timer;
  ImportStepHookGuard m_hook{[this] {
    ++steps;
    for (int i = 0; i < 2000 && !m_pressed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }};
};

// The application's style, for as long as it lives, orders a QDialogButtonBox
// as one desktop does.
class DesktopButtonOrder {
 public:
  explicit DesktopButtonOrder(QDialogButtonBox::ButtonLayout layout) : m_was(QApplication::style()->name()) {
    QApplication::setStyle(new Style(layout));
  }
  ~DesktopButtonOrder() { QApplication::setStyle(m_was); }

 private:
  class Style : public QProxyStyle {
   public:
    explicit Style(int layout)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_layout(layout) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
      return hint == SH_DialogButtonLayout ? m_layout
                                           : QProxyStyle::styleHint(hint, option, widget, returned);
    }

   private:
    int m_layout;
  };
  QString m_was;
};

}  // namespace

class CsvImportPreviewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void choicesInThePreviewChangeTheRecordsBeforeImport();
  void aColumnTheGuessMissedIsGivenItsMeaning();
  void cancellingTheReadPartWayChangesNothing();
  void aFileOverTheSizeLimitIsRefused();
  void thePreviewsKeepTheirButtonsInOrderOnEveryDesktop_data();
  void thePreviewsKeepTheirButtonsInOrderOnEveryDesktop();
  void theEncodingIsShownAndCanBeChanged();
  void meaningsReadFromTheValuesAreMarkedGuessed();
};

void CsvImportPreviewTest::choicesInThePreviewChangeTheRecordsBeforeImport() {
  TempStartDir dir;
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  const QString csv = dir.Path() + QStringLiteral("/in.csv");
  // "价格" beside a volume and no amount: the total, by its values (price ÷
  // volume stays 3.00). 13/05 puts the day first. X means nothing to the
  // import.
  WriteBytes(csv,
             "日期,里程表读数,油量,价格,X\n"
             "05/03/2024,1000,10,30,0\n"
             "06/04/2024,1400,12,36,1\n"
             "13/05/2024,1800,8,24,2\n"
             "08/06/2024,abc,9,27,1\n");
  ChooserStub chooser(csv);
  MessageBoxRecorder boxes;
  QSignalSpy changed(&dlg, &CFuelLogDlg::recordsChanged);

  DialogScript<CImportPreviewDlg> script([&](CImportPreviewDlg& d) {
    QComboBox* price = Control<QComboBox>(&d, "priceReading");
    QComboBox* order = Control<QComboBox>(&d, "dateOrder");
    QComboBox* x = Control<QComboBox>(&d, "meaning4");
    const QTableView* records = Control<QTableView>(&d, "records");
    const QTableView* problems = Control<QTableView>(&d, "problems");
    QVERIFY(price && order && x && records && problems);
    QCOMPARE(Control<QTableWidget>(&d, "columns")->item(4, 0)->text(), QStringLiteral("X"));
    QCOMPARE(Control<QTableWidget>(&d, "columns")->item(4, 1)->text(), QStringLiteral("0"));
    QCOMPARE(x->currentText(), MeaningText(ColumnMeaning::kIgnored));
    QCOMPARE(order->currentText(), U("日在前（日/月/年）"));
    QCOMPARE(price->currentText(), U("总价"));
    QCOMPARE(Control<QLabel>(&d, "summary")->text(), U("将添加3条记录。\n其中3条按加满保存，0条按未加满保存。\n1行无法使用："));
    QCOMPARE(RowTexts(records, 0), (QStringList{QStringLiteral("2"), QStringLiteral("2024-03-05 00:00:00"),
                                                QStringLiteral("1000"), QStringLiteral("10.00"),
                                                QStringLiteral("30.00"), QStringLiteral("3.00"), U("是")}));
    QCOMPARE(ColumnTexts(problems, 0), QStringList{QStringLiteral("5")});

    // A meaning changes only by a choice from the list: the wheel scrolls
    // the columns, an arrow key opens the list.
    const QPoint middle = x->rect().center();
    QWheelEvent wheel(middle, x->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(x, &wheel);
    x->setFocus();
    QTest::keyClick(x, Qt::Key_Down);
    QTRY_VERIFY(x->view()->isVisible());
    QTest::keyClick(x->view(), Qt::Key_Escape);
    QTRY_VERIFY(!x->view()->isVisible());
    QCOMPARE(x->currentText(), MeaningText(ColumnMeaning::kIgnored));
    QCOMPARE(Control<QComboBox>(&d, "meaning0")->currentText(), MeaningText(ColumnMeaning::kDate));

    // The unknown column holds the full flag; a value that is no flag word
    // (2) keeps its row, as not full, and the summary names it.
    QVERIFY(Choose(x, MeaningText(ColumnMeaning::kFull)));
    QCOMPARE(ColumnTexts(records, 6), (QStringList{U("否"), U("是"), U("否")}));
    QCOMPARE(Control<QLabel>(&d, "summary")->text(),
             U("将添加3条记录。\n其中1条按加满保存，2条按未加满保存。\n"
               "1条记录的加满一栏不是“是”或“否”（2），按未加满保存。\n1行无法使用："));

    // The price is the unit price after all: the amounts follow the volumes.
    QVERIFY(Choose(price, U("单价")));
    QCOMPARE(ColumnTexts(records, 4),
             (QStringList{QStringLiteral("300.00"), QStringLiteral("432.00"), QStringLiteral("192.00")}));
    QCOMPARE(RowTexts(records, 1)[5], QStringLiteral("36.00"));

    // Month first: 13/05 is no date any more.
    QVERIFY(Choose(order, U("月在前（月/日/年）")));
    QCOMPARE(ColumnTexts(records, 1),
             (QStringList{QStringLiteral("2024-05-03 00:00:00"), QStringLiteral("2024-06-04 00:00:00")}));
    QCOMPARE(ColumnTexts(problems, 0), (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
    QCOMPARE(Control<QLabel>(&d, "summary")->text(), U("将添加2条记录。\n其中1条按加满保存，1条按未加满保存。\n2行无法使用："));

    // A meaning belongs to one column: the odometer given to X leaves its
    // old column ignored, and "abc" is no longer read.
    QVERIFY(Choose(x, MeaningText(ColumnMeaning::kOdometer)));
    QCOMPARE(Control<QComboBox>(&d, "meaning1")->currentText(), MeaningText(ColumnMeaning::kIgnored));
    QCOMPARE(ColumnTexts(records, 2), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")}));
    QCOMPARE(ColumnTexts(problems, 0), QStringList{QStringLiteral("4")});

    // Nothing has changed yet.
    QVERIFY(dlg.m_records.empty());
    QCOMPARE(changed.count(), 0);
    QVERIFY(!dir.LogExists());
    QTest::mouseClick(Control<QPushButton>(&d, "import"), Qt::LeftButton);
  });
  dlg.OnImportCsv();
  QCOMPARE(script.runs, 1);
  QVERIFY(boxes.texts.empty());
  QCOMPARE(changed.count(), 1);
  // Stored under the choices made: unit prices, month first, X as odometer.
  QCOMPARE(dlg.m_records.size(), size_t(3));
  QCOMPARE(dlg.m_records[0].m_amount, 300.0);
  QCOMPARE(dlg.m_records[2].m_odometer, 1u);
  QCOMPARE(dlg.m_records[2].m_amount, 243.0);
}

void CsvImportPreviewTest::cancellingTheReadPartWayChangesNothing() {
  TempStartDir dir;
  const std::string logBytes = LogLine(kJan6_2024, 23150, "42.15", 1, "321.18", 1, "A");
  dir.WriteLog(logBytes);
  CFuelLogDlg dlg;
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  const QString csv = dir.Path() + QStringLiteral("/in.csv");
  WriteBytes(csv,
             "date,odometer,volume,amount,full\n2024-01-20,23588,38.70,294.89,1\n"
             "2024-02-03,23960,20.00,154.20,1\n");
  ChooserStub chooser(csv);
  MessageBoxRecorder boxes;
  DialogScript<CImportPreviewDlg> preview([](CImportPreviewDlg&) {});
  QSignalSpy changed(&dlg, &CFuelLogDlg::recordsChanged);

  // The window's thread keeps serving events while the work is held after
  // its first step (the file read): the progress dialog shows after a moment
  // and its Cancel button is pressed.
  {
    CancelWhenProgressShows user(dlg);
    dlg.OnImportCsv();
    QVERIFY(user.shown);
    QCOMPARE(user.steps.load(), 1);  // stopped before the preview was worked out
  }
  QCOMPARE(preview.runs, 0);
  QVERIFY(boxes.texts.empty());
  QCOMPARE(dlg.m_records.size(), size_t(1));
  QCOMPARE(changed.count(), 0);
  QCOMPARE(dir.ReadLog(), logBytes);
  QVERIFY(Control<QProgressDialog>(&dlg, "") == nullptr);

  // Nothing is left behind: the same file imports whole next time. A
  // change in the preview cancelled on its way keeps the choices as they
  // were.
  DialogScript<CImportPreviewDlg> confirm([&](CImportPreviewDlg& d) {
    QComboBox* volume = Control<QComboBox>(&d, "volumeUnit");
    {
      CancelWhenProgressShows user(d);
      QVERIFY(Choose(volume, U("美制加仑")));
      QVERIFY(user.shown);
    }
    QCOMPARE(volume->currentText(), U("升"));
    QCOMPARE(ColumnTexts(Control<QTableView>(&d, "records"), 3),
             (QStringList{QStringLiteral("38.70"), QStringLiteral("20.00")}));
    QTest::mouseClick(Control<QPushButton>(&d, "import"), Qt::LeftButton);
  });
  dlg.OnImportCsv();
  QCOMPARE(dlg.m_records.size(), size_t(3));
  QCOMPARE(dlg.m_records[2].m_volume, 20.0);
}

void CsvImportPreviewTest::aColumnTheGuessMissedIsGivenItsMeaning() {
  TempStartDir dir;
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  const QString csv = dir.Path() + QStringLiteral("/in.csv");
  WriteBytes(csv, "date,Zz,litres,cost\n2024-01-06,1000,40,300\n2024-01-20,1400,20,150\n");
  ChooserStub chooser(csv);
  MessageBoxRecorder boxes;
  DialogScript<CImportPreviewDlg> script([&](CImportPreviewDlg& d) {
    QPushButton* import = Control<QPushButton>(&d, "import");
    QCOMPARE(Control<QLabel>(&d, "summary")->text(),
             U("找不到里程表读数（odometer）一栏。\n请在上面为所缺的一栏选择含义。"));
    QVERIFY(!import->isEnabled());
    QCOMPARE(Control<QTableView>(&d, "records")->model()->rowCount(), 0);

    QVERIFY(Choose(Control<QComboBox>(&d, "meaning1"), MeaningText(ColumnMeaning::kOdometer)));
    QCOMPARE(Control<QLabel>(&d, "summary")->text(), U("将添加2条记录。\n其中2条按加满保存，0条按未加满保存。"));
    QCOMPARE(ColumnTexts(Control<QTableView>(&d, "records"), 2),
             (QStringList{QStringLiteral("1000"), QStringLiteral("1400")}));
    QVERIFY(import->isEnabled());
    QTest::mouseClick(import, Qt::LeftButton);
  });
  dlg.OnImportCsv();
  QVERIFY(boxes.texts.empty());
  QCOMPARE(dlg.m_records.size(), size_t(2));
}

void CsvImportPreviewTest::aFileOverTheSizeLimitIsRefused() {
  TempStartDir dir;
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  MessageBoxRecorder boxes;
  RejectingDialogRunner dialogs;
  // A sparse file: a size without the bytes.
  const QString big = dir.Path() + U("/大.csv");
  QFile f(big);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QVERIFY(f.resize((qint64(64) << 20) + 1));
  ChooserStub chooser(big);
  dlg.OnImportCsv();
  QCOMPARE(Texts(boxes),
           QStringList{U("无法导入") + big + U("：文件大于64 MiB，超过了导入的上限。请把它分成几个较小的文件再导入。")});
  QCOMPARE(boxes.flags[0], unsigned(MB_ICONERROR));
  QVERIFY(dialogs.ran.isEmpty());
  QVERIFY(dlg.m_records.empty());
}

void CsvImportPreviewTest::thePreviewsKeepTheirButtonsInOrderOnEveryDesktop_data() {
  QTest::addColumn<int>("layout");
  QTest::newRow("Windows") << int(QDialogButtonBox::WinLayout);
  QTest::newRow("macOS") << int(QDialogButtonBox::MacLayout);
  QTest::newRow("KDE") << int(QDialogButtonBox::KdeLayout);
  QTest::newRow("GNOME") << int(QDialogButtonBox::GnomeLayout);
}

// 导入 before 取消 and 合并 before 不合并, at the right, in tab order too:
// where the desktop would put its cancel button does not move them.
void CsvImportPreviewTest::thePreviewsKeepTheirButtonsInOrderOnEveryDesktop() {
  QFETCH(int, layout);
  DesktopButtonOrder order(static_cast<QDialogButtonBox::ButtonLayout>(layout));
  auto check = [](QDialog& d, const char* first, const char* second) {
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QPushButton* a = Control<QPushButton>(&d, first);
    QPushButton* b = Control<QPushButton>(&d, second);
    QVERIFY(a->geometry().right() < b->geometry().left());
    QCOMPARE(a->y(), b->y());
    QVERIFY2(d.width() - b->geometry().right() < 30, qPrintable(QString::number(b->geometry().right())));
    QCOMPARE(a->nextInFocusChain(), b);
  };
  const ImportSource source = ReadImportSource("date,odometer,litres,cost\n2024-01-06,1000,40,300\n", {});
  const CRecordArray log;
  CImportPreviewDlg preview(source, log, MakeImportPreviewUnder(log, source, source.guess), U("in.csv"));
  check(preview, "import", "cancel");
  CConflictCopyDlg copy(U("zav.sync-conflict.dat"), MakeImportPreviewUnder(log, source, source.guess), "");
  check(copy, "merge", "decline");
}

void CsvImportPreviewTest::theEncodingIsShownAndCanBeChanged() {
  TempStartDir dir;
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  const QString csv = dir.Path() + QStringLiteral("/in.csv");
  // Windows-1252: the euro sign is 0x80, ü 0xFC.
  WriteBytes(csv, "Datum;Kilometerstand;Menge;Betrag (\x80);Notiz\n05.03.2024;1000;40,5;70,10;M\xFCnchen\n"
                 "19.03.2024;1500;38,2;66,30;\n");
  ChooserStub chooser(csv);
  MessageBoxRecorder boxes;
  DialogScript<CImportPreviewDlg> script([&](CImportPreviewDlg& d) {
    QComboBox* encoding = Control<QComboBox>(&d, "encoding");
    QTableWidget* columns = Control<QTableWidget>(&d, "columns");
    QVERIFY(encoding && columns);
    QCOMPARE(encoding->currentText(), QStringLiteral("Windows-1252"));
    QCOMPARE(columns->item(3, 0)->text(), U("Betrag (€)"));
    QCOMPARE(columns->item(4, 1)->text(), U("München"));

    // Read as GB18030 the names and values change, and the choice says
    // the user made it; back in Windows-1252 all is as it was.
    QVERIFY(Choose(encoding, QStringLiteral("GB18030")));
    QVERIFY(columns->item(4, 1)->text() != U("München"));
    QVERIFY(Control<QLabel>(&d, "summary")->text().startsWith(U("将添加2条记录。")));
    QVERIFY(Choose(encoding, QStringLiteral("Windows-1252")));
    QCOMPARE(columns->item(4, 1)->text(), U("München"));
    QCOMPARE(Control<QComboBox>(&d, "meaning3")->currentText(), MeaningText(ColumnMeaning::kAmount));
    QTest::mouseClick(Control<QPushButton>(&d, "import"), Qt::LeftButton);
  });
  dlg.OnImportCsv();
  QVERIFY(boxes.texts.empty());
  QCOMPARE(dlg.m_records.size(), size_t(2));
  QCOMPARE(FromCodePage(dlg.m_records[0].m_notes), U("München"));
}

void CsvImportPreviewTest::meaningsReadFromTheValuesAreMarkedGuessed() {
  TempStartDir dir;
  CFuelLogDlg dlg;
  dlg.OnInitDialog();
  const QString csv = dir.Path() + QStringLiteral("/in.csv");
  // No header row: date, volume, amount, odometer.
  WriteBytes(csv,
            "2024-01-05,42.15,321.18,23150\n2024-01-19,38.70,294.89,23588\n2024-02-02,40.02,308.55,24021\n"
            "2024-02-16,41.33,318.65,24470\n");
  ChooserStub chooser(csv);
  MessageBoxRecorder boxes;
  DialogScript<CImportPreviewDlg> script([&](CImportPreviewDlg& d) {
    QTableWidget* columns = Control<QTableWidget>(&d, "columns");
    QCOMPARE(Control<QLabel>(&d, "layout")->text(), U("文件没有表头：各栏的含义都是按内容推测的，请检查。"));
    const ColumnMeaning meanings[] = {ColumnMeaning::kDate, ColumnMeaning::kVolume, ColumnMeaning::kAmount,
                                      ColumnMeaning::kOdometer};
    for (int c = 0; c < 4; ++c) {
      QCOMPARE(Control<QComboBox>(&d, QStringLiteral("meaning%1").arg(c).toLatin1().constData())->currentText(),
               MeaningText(meanings[c]));
      QCOMPARE(columns->item(c, 4)->text(), U("按内容推测"));
    }
    QCOMPARE(columns->item(3, 4)->toolTip(), U("数值随日期增加，且至少是每次增量的20倍：是里程表读数"));
    QCOMPARE(Control<QLabel>(&d, "summary")->text(), U("将添加4条记录。\n其中4条按加满保存，0条按未加满保存。"));

    // The user says otherwise: the mark goes, the rows follow.
    QVERIFY(Choose(Control<QComboBox>(&d, "meaning2"), MeaningText(ColumnMeaning::kIgnored)));
    QCOMPARE(columns->item(2, 4)->text(), QString());
    QCOMPARE(columns->item(1, 4)->text(), U("按内容推测"));
    QCOMPARE(ColumnTexts(Control<QTableView>(&d, "records"), 4),
             (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                          QStringLiteral("0.00")}));
    QTest::mouseClick(Control<QPushButton>(&d, "cancel"), Qt::LeftButton);
  });
  dlg.OnImportCsv();
  QVERIFY(boxes.texts.empty());
  QVERIFY(dlg.m_records.empty());
}

KELVO_GUI_TEST(CsvImportPreviewTest)
#include "csv_import_preview_test.moc"
