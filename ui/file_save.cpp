// SPDX-License-Identifier: GPL-3.0-or-later
// QSaveFile is not used: Qt 6.4's buffers up to 16 KiB in write(), and its commit() can report
// success after the flush of that buffer failed, with an empty file in the old one's place; a
// check of the file after the commit would come too late to keep the old one. Here each system
// call's result is checked, and its errno gives the reason.
#include "ui/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "port/message_table.h"
#include "port/translation.h"

namespace quindara {
namespace {

QString TextOf(Message message) { return QString::fromUtf8(Tr(message)); }

// The reasons a user meets in Italian; any other in the system's own words.
QString Reason(int error) {
  switch (error) {
    case ENOSPC:
      return TextOf(Message::SaveReasonDiskFull);
    case EDQUOT:
      return TextOf(Message::SaveReasonQuota);
    case EACCES:
    case EPERM:
      return TextOf(Message::SaveReasonDenied);
    case EROFS:
      return TextOf(Message::SaveReasonReadOnly);
    case ENOENT:
    case ENOTDIR:
      return TextOf(Message::SaveReasonNoFolder);
    case ENAMETOOLONG:
      return TextOf(Message::SaveReasonNameTooLong);
    case EIO:
      return TextOf(Message::SaveReasonDevice);
    default:
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

QString Failure(const QString& shown, bool oldKept, const QString& reason) {
  return TextOf(oldKept ? Message::SaveFailedOldKept : Message::SaveFailed).arg(shown, reason);
}

QString KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return TextOf(Message::SaveKindFolder);
  if (S_ISFIFO(mode)) return TextOf(Message::SaveKindFifo);
  if (S_ISCHR(mode) || S_ISBLK(mode)) return TextOf(Message::SaveKindDevice);
  return TextOf(Message::SaveKindSpecial);
}

// A new file of its own beside the target, with a name no one else uses; -1 with errno set
// when none could be made.
int OpenBeside(const QString& folder, QByteArray& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString file = QStringLiteral(".quindara-%1.tmp")
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    name = QFile::encodeName(QDir(folder).filePath(file));
    // 0666: a new file gets the permissions the umask leaves, as any other program's.
    const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

QString SaveWhole(const QString& path, const QByteArray& contents) {
  const QString shown = QDir::toNativeSeparators(path);
  struct stat old {};
  const bool existed = stat(QFile::encodeName(path).constData(), &old) == 0;
  // Replacing a FIFO or a device by a regular file would break what uses it.
  if (existed && !S_ISREG(old.st_mode))
    return TextOf(Message::SaveNotRegular).arg(shown, KindOf(old.st_mode));
  // Through a link, the file it names is replaced, in its own folder.
  const QString canonical = existed ? QFileInfo(path).canonicalFilePath() : QString();
  const QString target = canonical.isEmpty() ? path : canonical;

  QByteArray temp;
  const int fd = OpenBeside(QFileInfo(target).absolutePath(), temp);
  if (fd < 0) return Failure(shown, existed, Reason(errno));
  int error = 0;
  if (existed && fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  qint64 done = 0;
  while (error == 0 && done < contents.size()) {
    const ssize_t n = write(fd, contents.constData() + done, contents.size() - done);
    if (n > 0) {
      done += n;
    } else if (n == 0) {
      break;  // nothing taken and no error: the size check below names it
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  // On the disk and not only in its cache: a file system that allocates late says here that
  // it is full.
  if (error == 0 && fsync(fd) != 0) error = errno;
  struct stat written {};
  if (error == 0 && fstat(fd, &written) != 0) error = errno;
  // Linux closes the descriptor even when close() is interrupted, and the data is synced.
  if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  QString reason;
  if (error != 0) {
    reason = Reason(error);
  } else if (written.st_size != contents.size()) {
    reason = QString::fromUtf8(TrPlural(Message::SaveReasonIncomplete, written.st_size))
                 .arg(static_cast<qint64>(written.st_size))
                 .arg(contents.size());
  } else if (rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
    reason = Reason(errno);
  }
  if (!reason.isEmpty()) {
    unlink(temp.constData());
    return Failure(shown, existed, reason);
  }
  // The rename kept through a crash. The new file stands whole at the path whatever this
  // returns, so its result changes nothing that could be said.
  const int folder = open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return {};
}

}  // namespace quindara
