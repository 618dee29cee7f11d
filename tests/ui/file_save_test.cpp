// SPDX-License-Identifier: GPL-3.0-or-later
// The saves on a disk that fills up, and over what is no regular file: the new file whole or
// the old one as it was, never an empty one in its place, and a message that says which and
// why. The full disk is a small tmpfs of the test's own, which only root may mount; contents of
// up to 16 KiB and beyond both, since a buffered writer fails differently on each side.
#include "ui/file_save.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <vector>

#include "run/data_export.h"
#include "run/data_recorder.h"
#include "tests/ui/ui_test_support.h"
#include "ui/lesson_tools.h"

namespace quindara::test {
namespace {

// Where a buffered writer stops buffering and writes at once.
constexpr qsizetype kBuffered = 16384;
constexpr qint64 kPage = 4096;
const QByteArray kOld = "OLD\n";

// The dialog's seam answers with the path; messages are collected.
struct Answering {
  Answering(LessonTools& tools, const QString& path) {
    tools.askFileName = [path](const QString&, const QString&, const QString&) { return path; };
    tools.showError = [this](const QString& message) { errors << message; };
  }
  QStringList errors;
};

bool Save(LessonTools& tools, Command command) {
  switch (command) {
    case Command::SaveData:
      return tools.SaveData();
    case Command::SaveWindow:
      return tools.SaveWindowPicture();
    default:
      return tools.SaveDiagramPicture();
  }
}

// What the save writes, made again as the tools make it.
QByteArray ContentsOf(DesktopWindow& window, Command command) {
  if (command == Command::SaveData)
    return QByteArray::fromStdString(DataCsv(window.Sim().recorder));
  const QPixmap picture = command == Command::SaveWindow ? window.Tools().WindowPicture()
                                                         : window.Tools().DiagramPicture();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// Frames enough to take the data file past the buffered size.
void RecordManyFrames(DesktopWindow& window) {
  for (int64_t i = 0; i < 600; ++i)
    RecordFrame(window.Sim().recorder, window.Sim().framesDrawn + i, window.Sim().st);
}

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

struct DiskCase {
  const char* name;
  Command command;
  bool large;           // contents beyond the buffered size
  bool old;             // a file "OLD\n" stands at the path
  qint64 room;          // bytes left free on the disk
  bool written;         // the room is enough
  const char* message;  // the message with %1 for the path; empty when written
};

void PrintTo(const DiskCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kFullNew = "Impossibile salvare il file «%1»: il disco è pieno.";
constexpr const char* kFullOld =
    "Impossibile salvare il file «%1»: il disco è pieno. Il file che c'era prima è rimasto "
    "com'era.";

const DiskCase kDiskCases[] = {
    {"SmallDataOverOld", Command::SaveData, false, true, 0, false, kFullOld},
    {"LargeDataOverOld", Command::SaveData, true, true, 0, false, kFullOld},
    {"SmallDataNew", Command::SaveData, false, false, 0, false, kFullNew},
    {"LargeDataNew", Command::SaveData, true, false, 0, false, kFullNew},
    {"SmallPictureOverOld", Command::SaveDiagram, false, true, 0, false, kFullOld},
    {"LargePictureOverOld", Command::SaveWindow, true, true, 0, false, kFullOld},
    {"SmallPictureNew", Command::SaveDiagram, false, false, 0, false, kFullNew},
    {"LargePictureNewNearlyFull", Command::SaveWindow, true, false, 2 * kPage, false, kFullNew},
    // Room enough: the new file replaces the old one, whole.
    {"LargeDataOverOldWithRoom", Command::SaveData, true, true, 32 * kPage, true, ""},
    {"LargePictureNewWithRoom", Command::SaveWindow, true, false, 32 * kPage, true, ""},
};

class FullDisk : public ::testing::TestWithParam<DiskCase> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs to fill needs root";
    ASSERT_TRUE(dir_.isValid());
    if (mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              "size=256k,mode=0755") != 0)
      GTEST_SKIP() << "no tmpfs could be mounted: " << std::strerror(errno);
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }

  // Fills the disk with a file of its own but for the room, a whole number of pages.
  void Fill(qint64 room) {
    const QByteArray name = QFile::encodeName(dir_.filePath("riempitivo"));
    const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::vector<char> block(kPage, 'x');
    qint64 size = 0;
    for (ssize_t n; (n = write(fd, block.data(), block.size())) > 0;) size += n;
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(ftruncate(fd, size - room), 0);
    close(fd);
    struct statvfs disk {};
    ASSERT_EQ(statvfs(QFile::encodeName(dir_.path()).constData(), &disk), 0);
    ASSERT_EQ(static_cast<qint64>(disk.f_bavail * disk.f_bsize), room);
  }

  QTemporaryDir dir_;
  bool mounted_ = false;
};

TEST_P(FullDisk, LeavesTheNewFileWholeOrTheOldOneAsItWasAndSaysWhich) {
  const DiskCase& c = GetParam();
  auto window = StartedWindow();
  if (c.large) RecordManyFrames(*window);
  const QByteArray contents = ContentsOf(*window, c.command);
  ASSERT_EQ(contents.size() > kBuffered, c.large) << contents.size();

  const QString path = dir_.filePath(c.command == Command::SaveData ? "dati.csv" : "figura.png");
  if (c.old) {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write(kOld), kOld.size());
    old.close();
  }
  Fill(c.room);
  const QStringList before = Entries(dir_.path());

  Answering answering(window->Tools(), path);
  EXPECT_EQ(Save(window->Tools(), c.command), c.written);
  if (c.written) {
    EXPECT_TRUE(answering.errors.isEmpty()) << answering.errors.join('\n').toStdString();
    if (c.command == Command::SaveData) {
      EXPECT_EQ(Contents(path), contents);
    } else {
      EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32),
                QImage::fromData(contents).convertToFormat(QImage::Format_RGB32));
    }
    // Nothing else left beside it.
    QStringList after = before;
    if (!c.old) after = QStringList(before) << QFileInfo(path).fileName();
    after.sort();
    EXPECT_EQ(Entries(dir_.path()), after);
    return;
  }
  ASSERT_EQ(answering.errors.size(), 1);
  EXPECT_EQ(answering.errors[0], QString::fromUtf8(c.message).arg(path));
  if (c.old) {
    EXPECT_EQ(Contents(path), kOld);
  } else {
    EXPECT_FALSE(QFileInfo::exists(path));
  }
  // No half-written file stays behind.
  EXPECT_EQ(Entries(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(LessonTools, FullDisk, ::testing::ValuesIn(kDiskCases),
                         [](const ::testing::TestParamInfo<DiskCase>& info) {
                           return std::string(info.param.name);
                         });

struct SpecialCase {
  const char* name;
  Command command;
  mode_t type;
  const char* kind;  // as the message names it
};

const SpecialCase kSpecialCases[] = {
    {"Fifo", Command::SaveData, S_IFIFO, "una pipe con nome (FIFO)"},
    {"Device", Command::SaveWindow, S_IFCHR, "un dispositivo"},
    {"Folder", Command::SaveDiagram, S_IFDIR, "una cartella"},
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

class NotARegularFile : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(NotARegularFile, IsRefusedAndLeftAlone) {
  const SpecialCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("bersaglio");
  const QByteArray name = QFile::encodeName(path);
  // The null device's numbers: nothing happens to the machine if it is written.
  const int made = c.type == S_IFDIR ? mkdir(name.constData(), 0755)
                                     : mknod(name.constData(), c.type | 0644, makedev(1, 3));
  if (made != 0) GTEST_SKIP() << "cannot make the target here: " << std::strerror(errno);
  struct stat before {};
  ASSERT_EQ(lstat(name.constData(), &before), 0);

  auto window = StartedWindow();
  Answering answering(window->Tools(), path);
  EXPECT_FALSE(Save(window->Tools(), c.command));
  ASSERT_EQ(answering.errors.size(), 1);
  EXPECT_EQ(answering.errors[0],
            QString("Impossibile salvare il file «%1»: con quel nome c'è già %2, non un file "
                    "normale, e non è stato toccato.")
                .arg(path, QString::fromUtf8(c.kind)));
  struct stat after {};
  ASSERT_EQ(lstat(name.constData(), &after), 0);
  EXPECT_EQ(after.st_mode & S_IFMT, c.type);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(Entries(dir.path()), QStringList({"bersaglio"}));
}

INSTANTIATE_TEST_SUITE_P(LessonTools, NotARegularFile, ::testing::ValuesIn(kSpecialCases),
                         [](const ::testing::TestParamInfo<SpecialCase>& info) {
                           return std::string(info.param.name);
                         });

// Over a file there, through a link to it: the link stays, the file it names takes the new
// contents and keeps its permissions.
TEST(SaveWhole, ReplacesTheFileALinkNamesKeepingItsPermissions) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("vero"));
  const QString file = dir.filePath("vero/dati.csv");
  const QString link = dir.filePath("collegamento.csv");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write(kOld), kOld.size());
  }
  ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0640), 0);
  ASSERT_TRUE(QFile::link(file, link));

  const QByteArray contents(3 * kBuffered, 'n');
  EXPECT_EQ(SaveWhole(link, contents), QString());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(Contents(file), contents);
  struct stat written {};
  ASSERT_EQ(stat(QFile::encodeName(file).constData(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(dir.path()), QStringList({"collegamento.csv", "vero"}));
  EXPECT_EQ(Entries(dir.filePath("vero")), QStringList({"dati.csv"}));
}

}  // namespace
}  // namespace quindara::test
