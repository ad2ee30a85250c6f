// The per-user data folder that the desktop entry starts in.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cstdlib>

#include "app/data_folder.h"
#include "support/seams.h"

using namespace kelvo;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class AppDataFolderTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void folderFollowsTheBaseDirectoryRules() {
    test::ScopedEnvVar xdg("XDG_DATA_HOME"), home("HOME");
    const struct {
      const char* xdg;
      const char* home;
      std::string expected;
    } cases[] = {
        {"/data/me", "/home/me", "/data/me/kelvo"},
        {nullptr, "/home/me", "/home/me/.local/share/kelvo"},
        {"", "/home/me/", "/home/me/.local/share/kelvo"},
        {"relative/path", "/home/me", "/home/me/.local/share/kelvo"},  // relative values are ignored
    };
    for (const auto& c : cases) {
      if (c.xdg)
        setenv("XDG_DATA_HOME", c.xdg, 1);
      else
        unsetenv("XDG_DATA_HOME");
      setenv("HOME", c.home, 1);
      QCOMPARE(DataFolderPath(), c.expected);
    }
  }

  void firstStartCreatesTheFolderWithTheTemplates() {
    QTemporaryDir shipped, home;
    WriteFile(shipped.filePath(QStringLiteral("template1.html")), "<p>one</p>");
    WriteFile(shipped.filePath(QStringLiteral("template2.html")), "<p>two</p>");
    const QString folder = home.filePath(QStringLiteral(".local/share/kelvo"));
    QVERIFY(PrepareDataFolder(folder.toStdString(), {"/nonexistent", shipped.path().toStdString()}));
    QCOMPARE(ReadFile(folder + QStringLiteral("/template1.html")), QByteArray("<p>one</p>"));
    QCOMPARE(ReadFile(folder + QStringLiteral("/template2.html")), QByteArray("<p>two</p>"));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/zav.dat")));  // the first close makes the log
    struct stat info {};
    QCOMPARE(stat(home.filePath(QStringLiteral(".local")).toLocal8Bit().constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0700u);  // new levels are private
    QCOMPARE(stat(folder.toLocal8Bit().constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0700u);
  }

  void theUsersOwnTemplatesAreNeverReplaced() {
    QTemporaryDir shipped, folder, elsewhere;
    WriteFile(shipped.filePath(QStringLiteral("template1.html")), "shipped one");
    WriteFile(shipped.filePath(QStringLiteral("template2.html")), "shipped two");
    WriteFile(folder.filePath(QStringLiteral("template1.html")), "my own");
    // A link in the user's folder is not written through.
    const QString target = elsewhere.filePath(QStringLiteral("target.html"));
    QVERIFY(QFile::link(target, folder.filePath(QStringLiteral("template2.html"))));
    QVERIFY(PrepareDataFolder(folder.path().toStdString(), {shipped.path().toStdString()}));
    QCOMPARE(ReadFile(folder.filePath(QStringLiteral("template1.html"))), QByteArray("my own"));
    QVERIFY(!QFile::exists(target));
    // A template the user deleted comes back at the next start.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("template1.html"))));
    QVERIFY(PrepareDataFolder(folder.path().toStdString(), {shipped.path().toStdString()}));
    QCOMPARE(ReadFile(folder.filePath(QStringLiteral("template1.html"))), QByteArray("shipped one"));
  }

  void theInstalledTemplatesComeFirst() {
    QTemporaryDir installed, source, folder;
    WriteFile(installed.filePath(QStringLiteral("template1.html")), "installed");
    WriteFile(source.filePath(QStringLiteral("template1.html")), "source");
    WriteFile(source.filePath(QStringLiteral("template2.html")), "source two");
    QVERIFY(PrepareDataFolder(folder.path().toStdString(),
                              {installed.path().toStdString(), source.path().toStdString()}));
    QCOMPARE(ReadFile(folder.filePath(QStringLiteral("template1.html"))), QByteArray("installed"));
    QCOMPARE(ReadFile(folder.filePath(QStringLiteral("template2.html"))), QByteArray("source two"));
  }

  void aFolderThatCannotBeMadeIsReported() {
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("file")), "x");
    QVERIFY(!PrepareDataFolder(dir.filePath(QStringLiteral("file/kelvo")).toStdString(), {}));
    QVERIFY(!PrepareDataFolder(std::string(), {}));
  }

  void theSourceTreeHoldsTheShippedTemplates() {
    // A build-tree run copies from res/: the templates must be there.
    const std::vector<std::string> dirs = TemplateSourceDirs();
    QCOMPARE(dirs.back(), std::string(KELVO_SOURCE_RES_DIR));
    QVERIFY(QFile::exists(QStringLiteral(KELVO_SOURCE_RES_DIR "/template1.html")));
    QVERIFY(QFile::exists(QStringLiteral(KELVO_SOURCE_RES_DIR "/template2.html")));
  }
};

QTEST_MAIN(AppDataFolderTest)
#include "app_data_folder_test.moc"
