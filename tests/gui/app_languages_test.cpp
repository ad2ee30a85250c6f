// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in English: which UI language loads a translation, no Chinese
// left in any window on a log whose own texts are ASCII, every English text
// within its control, and the log, the reports and the CSV export byte for
// byte the same in both languages.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/about_dlg.h"
#include "app/fuel_log_dlg.h"
#include "csv/csv_export.h"
#include "csv/import_pipeline.h"
#include "csv/import_preview_choices.h"
#include "csv/qt/import_preview_dlg.h"
#include "entry/qt/refuel_dlg.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/qt/message_box_qt.h"
#include "platform/window_text.h"
#include "report/generate_report.h"
#include "report/qt/report_dlg.h"
#include "support/controls.h"
#include "support/gui_test.h"
#include "support/language_scope.h"
#include "support/main_window_support.h"
#include "support/qt_files.h"
#include "support/seams.h"
#include "support/test_paths.h"

using namespace kelvo;
using namespace kelvo::test;

namespace {

// Three fill-ups whose own texts (station, notes) are ASCII.
std::string AsciiLog() {
  return LogLine(kJan6_2024, 5000, "40.00", 1, "300.00", 1, "Shell A4", "dry road") +
         LogLine(kJan6_2024 + 10 * kDay, 5400, "30.00", 0, "210.00", 0, "BP") +
         LogLine(kJan6_2024 + 20 * kDay, 5800, "35.50", 2, "280.45", 1, "Shell A4");
}

// The same with Chinese in every text field, for the byte comparisons.
std::string ChineseLog() {
  return LogLine(kJan6_2024, 5000, "40.00", 1, "300.00", 1, CP("中石化北京站"), CP("路况：好")) +
         LogLine(kJan6_2024 + 10 * kDay, 5400, "30.00", 2, "210.00", 1, CP("中石油"));
}

const QRegularExpression& Cjk() {
  static const QRegularExpression cjk(
      QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
  return cjk;
}

// Every text a user can see in the widget and its children: window titles,
// labels, buttons, menu actions, headers, cells, combo items, tool tips.
QStringList VisibleTexts(const QWidget& top) {
  QStringList texts{top.windowTitle(), top.toolTip()};
  QList<QWidget*> widgets = top.findChildren<QWidget*>();
  widgets.prepend(const_cast<QWidget*>(&top));
  for (const QWidget* w : widgets) {
    texts << w->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(w)) texts << date->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    for (const QAction* action : w->actions()) texts << action->text();
    if (const auto* menu = qobject_cast<const QMenu*>(w))
      for (const QAction* action : menu->actions()) texts << action->text();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
      const QAbstractItemModel* model = view->model();
      for (int c = 0; c < model->columnCount(); ++c) texts << model->headerData(c, Qt::Horizontal).toString();
      for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) texts << model->index(r, c).data().toString();
    }
  }
  return texts;
}

QStringList ChineseTexts(const QWidget& top) {
  QStringList found;
  for (const QString& text : VisibleTexts(top))
    if (text.contains(Cjk())) found << text;
  return found;
}

// Labels, buttons and check boxes whose text is wider than the control.
QStringList TooWide(const QWidget& top) {
  QStringList found;
  for (const QWidget* w : top.findChildren<QWidget*>()) {
    QString text;
    int room = w->width();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->wordWrap()) continue;
      text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      text = button->text();
      room -= 6;  // the frame's margins
    } else {
      continue;
    }
    text.remove(QLatin1Char('&'));
    if (text.isEmpty()) continue;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      const int width = w->fontMetrics().horizontalAdvance(line);
      if (width > room) found << QStringLiteral("%1 (%2 > %3)").arg(line).arg(width).arg(room);
    }
  }
  return found;
}

void CopyTemplates(const QString& dir) {
  for (const char* name : {"template1.html", "template2.html"})
    QVERIFY(QFile::copy(QString::fromStdString(SourceResDir() + "/") + QString::fromLatin1(name),
                        dir + QLatin1Char('/') + QString::fromLatin1(name)));
}

// The log saved, both reports and the CSV export, made from ChineseLog().
QList<QByteArray> OutputsOf(const TempStartDir& dir) {
  dir.WriteLog(ChineseLog() +
               LogLine(kJan6_2024 + 30 * kDay, 6100, "20.00", 0, "150.00", 1, CP("加油站"), CP("备注")));
  FuelLogData data;
  data.LoadLog();
  data.m_records.erase(data.m_records.begin() + 2);
  data.Recalculate();
  QList<QByteArray> out;
  if (!data.SaveLog()) return out;
  out << QByteArray::fromStdString(dir.ReadLog());
  for (int type : {0, 1}) {
    const QString name = dir.Path() + QStringLiteral("/report%1.html").arg(type);
    GenerateReport(data, type, 1, name.toStdString());
    out << ReadBytes(name);
  }
  std::string reason;
  const QString csv = dir.Path() + QStringLiteral("/export.csv");
  if (ExportCsv(data.m_records, csv.toStdString(), reason)) out << ReadBytes(csv);
  return out;
}

}  // namespace

class AppLanguagesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void languageChosen_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("loaded");
    const QString none;
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("en");
    QTest::newRow("British English") << QStringLiteral("en_GB") << QStringLiteral("en");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN") << none;
    QTest::newRow("C") << QStringLiteral("C") << none;
    QTest::newRow("no translation (German)") << QStringLiteral("de_DE") << none;
  }

  void languageChosen() {
    QFETCH(QString, locale);
    QFETCH(QString, loaded);
    const LanguageScope language{QLocale(locale)};
    QCOMPARE(language.Loaded(), loaded);
    // The Chinese source where nothing is loaded.
    QCOMPARE(QCoreApplication::translate("CFuelLogDlg", "退出(&X)"),
             loaded.isEmpty() ? QStringLiteral("退出(&X)") : QStringLiteral("E&xit"));
  }

  void noChineseInEnglishWindows_data() {
    QTest::addColumn<std::function<QWidget*(QWidget*)>>("open");
    QTest::newRow("main window") << std::function<QWidget*(QWidget*)>([](QWidget* main) { return main; });
    QTest::newRow("record dialog") << std::function<QWidget*(QWidget*)>([](QWidget* main) {
      auto* dlg = new CRefuelDlg(main);
      dlg->show();
      return dlg;
    });
    QTest::newRow("report dialog") << std::function<QWidget*(QWidget*)>([](QWidget* main) {
      auto* dlg = new CReportDlg(main);
      dlg->show();
      return dlg;
    });
    QTest::newRow("About") << std::function<QWidget*(QWidget*)>([](QWidget* main) {
      auto* dlg = new CAboutDlg(main);
      dlg->show();
      return dlg;
    });
    QTest::newRow("message box") << std::function<QWidget*(QWidget*)>([](QWidget* main) {
      auto* box = new QMessageBox(main);
      SetUpMessageBox(
          *box, WindowText("CFuelLogDlg", "不保存就退出，尚未保存的修改将会丢失。\n确定不保存就退出吗？"),
          MB_YESNOCANCEL);
      box->show();
      return box;
    });
    QTest::newRow("import preview") << std::function<QWidget*(QWidget*)>([](QWidget* main) -> QWidget* {
      const QString path = QDir::tempPath() +
                           QStringLiteral("/kelvo-languages-%1.csv").arg(QCoreApplication::applicationPid());
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly)) return nullptr;
      file.write(
          "date,odometer,litres,price,full,station\n"
          "2024-02-01,6000,30.5,7.10,1,Shell\n"
          "2024-02-11,6400,not a number,7.20,1,BP\n");
      file.close();
      const ImportSource source = ReadImportSourceFile(path.toStdString(), ImportLocale{});
      QFile::remove(path);
      const CRecordArray log;
      auto* dlg =
          new CImportPreviewDlg(source, log, MakeImportPreviewUnder(log, source, source.guess), path, main);
      dlg->show();
      return dlg;
    });
  }

  void noChineseInEnglishWindows() {
    QFETCH(std::function<QWidget*(QWidget*)>, open);
    TempStartDir dir;
    dir.WriteLog(AsciiLog());
    const LanguageScope english{QLocale(QStringLiteral("en"))};
    QCOMPARE(english.Loaded(), QStringLiteral("en"));
    CFuelLogDlg main;
    main.OnInitDialog();
    main.show();
    QWidget* window = open(&main);
    QVERIFY(window != nullptr);
    const QStringList chinese = ChineseTexts(*window);
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QStringLiteral(" | "))));
    // The list in English words: ISO dates, units, grades, no currency sign.
    if (window == &main) {
      const QAbstractItemModel* model = Control<QTableView>(&main, IDC_LIST)->model();
      QStringList first;
      for (int c = 0; c < model->columnCount(); ++c) first << model->index(0, c).data().toString();
      QCOMPARE(first.join(QLatin1Char('|')),
               QStringLiteral(
                   "1|2024-01-06|5000 km|unknown|40.00 L|93 unleaded|300.00|yes|8.19 L/100 km|Shell A4"));
      QCOMPARE(model->index(2, 8).data().toString(), QStringLiteral("n/a"));
      QCOMPARE(Control<QLabel>(&main, IDC_VAL_TOTAL_DISTANCE)->text(), QStringLiteral("800 km"));
      QCOMPARE(Control<QLabel>(&main, IDC_VAL_TOTAL_AMOUNT)->text(), QStringLiteral("490.45"));
    }
  }

  void englishTextsFitTheirControls_data() {
    QTest::addColumn<std::function<QWidget*(QWidget*)>>("open");
    QTest::newRow("main window") << std::function<QWidget*(QWidget*)>([](QWidget* main) { return main; });
    QTest::newRow("record dialog") << std::function<QWidget*(QWidget*)>(
        [](QWidget* main) { return new CRefuelDlg(main); });
    QTest::newRow("report dialog") << std::function<QWidget*(QWidget*)>(
        [](QWidget* main) { return new CReportDlg(main); });
    QTest::newRow("About") << std::function<QWidget*(QWidget*)>(
        [](QWidget* main) { return new CAboutDlg(main); });
  }

  void englishTextsFitTheirControls() {
    QFETCH(std::function<QWidget*(QWidget*)>, open);
    TempStartDir dir;
    dir.WriteLog(AsciiLog());
    const LanguageScope english{QLocale(QStringLiteral("en"))};
    CFuelLogDlg main;
    main.OnInitDialog();
    QWidget* window = open(&main);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QStringList tooWide = TooWide(*window);
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral(" | "))));
  }

  void logReportsAndExportStayChinese() {
    QList<QByteArray> chinese;
    {
      TempStartDir dir;
      CopyTemplates(dir.Path());
      MessageBoxRecorder boxes;
      chinese = OutputsOf(dir);
    }
    QList<QByteArray> english;
    {
      TempStartDir dir;
      CopyTemplates(dir.Path());
      MessageBoxRecorder boxes;
      const LanguageScope language{QLocale(QStringLiteral("en"))};
      QCOMPARE(language.Loaded(), QStringLiteral("en"));
      english = OutputsOf(dir);
    }
    QCOMPARE(chinese.size(), 4);
    for (const QByteArray& bytes : chinese) QVERIFY(!bytes.isEmpty());
    QVERIFY(chinese[1].contains(CP("升/百公里").c_str()));
    QCOMPARE(english, chinese);
  }
};

KELVO_GUI_TEST(AppLanguagesTest)
#include "app_languages_test.moc"
