// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/template_engine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/fd_io.h"
#include "platform/message_box.h"
#include "platform/regular_file.h"
#include "platform/start_dir.h"
#include "platform/unique_fd.h"
#include "platform/window_text.h"
#include "report/report_writer.h"

namespace kelvo {
namespace {

constexpr std::string_view kLoopMarker = "${loop}";
constexpr std::string_view kEndLoopMarker = "${endloop}";

struct TemplateText {
  std::unique_ptr<char[]> buffer;  // the whole file and a zero byte
  std::size_t length = 0;
};

// A template that is not a regular file (a pipe, a device) cannot be read.
bool ReadTemplate(const std::string& path, TemplateText& text) {
  struct stat st {};
  UniqueFd fd(OpenRegularFile(path, O_RDONLY, 0, &st));
  if (!fd.Valid()) return false;
  bool ok = st.st_size >= 0;
  if (ok) {
    // Out of memory goes on to the caller; the file closes itself.
    const auto size = static_cast<std::size_t>(st.st_size);
    text.buffer.reset(new char[size + 1]);
    // A file that shrank since it was opened: take what is there.
    const ssize_t got = ReadFull(fd.Get(), text.buffer.get(), size);
    ok = got >= 0;
    text.length = ok ? static_cast<std::size_t>(got) : 0;
    text.buffer[text.length] = '\0';
  }
  if (!fd.Close()) ok = false;
  return ok;
}

// The text up to its first zero byte: what a C string search would see.
std::string_view UpToZero(std::string_view s) { return s.substr(0, s.find('\0')); }

struct Pieces {
  std::string_view head, body, tail;
};

bool SplitTemplate(std::string_view all, Pieces& pieces) {
  const std::size_t loop = UpToZero(all).find(kLoopMarker);
  if (loop == std::string_view::npos) return false;
  const std::size_t bodyStart = loop + kLoopMarker.size();
  const std::string_view rest = all.substr(bodyStart);
  const std::size_t endLoop = UpToZero(rest).find(kEndLoopMarker);
  if (endLoop == std::string_view::npos) return false;
  pieces.head = all.substr(0, loop);
  pieces.body = rest.substr(0, endLoop);
  pieces.tail = rest.substr(endLoop + kEndLoopMarker.size());
  return true;
}

void ShowError(const std::string& text) { AfxMessageBox(text, MB_ICONERROR); }

// A piece split at its placeholders once, so that the body is not searched
// again for every loop set: each literal stretch with the key that follows it,
// then the rest of the piece (from its first zero byte on, copied as it is).
class SplitPiece {
 public:
  explicit SplitPiece(std::string_view piece) {
    const std::string_view searchable = UpToZero(piece);
    std::size_t cursor = 0;
    for (;;) {
      const std::size_t open = searchable.find("${", cursor);
      if (open == std::string_view::npos) break;
      const std::size_t close = searchable.find('}', open + 2);
      if (close == std::string_view::npos) break;
      m_stretches.push_back(
          {piece.substr(cursor, open - cursor), searchable.substr(open + 2, close - open - 2)});
      cursor = close + 1;
    }
    m_rest = piece.substr(cursor);
  }

  void Write(ReportWriter& out, const VarSet& set) const {
    for (const Stretch& stretch : m_stretches) {
      if (out.Failed()) return;
      out.Write(stretch.literal);
      if (const auto found = set.find(stretch.key); found != set.end()) out.Write(found->second);
    }
    out.Write(m_rest);
  }

 private:
  struct Stretch {
    std::string_view literal, key;
  };
  std::vector<Stretch> m_stretches;
  std::string_view m_rest;
};

}  // namespace

void WriteSubstituted(ReportWriter& out, std::string_view piece, const VarSet& set) {
  SplitPiece(piece).Write(out, set);
}

RenderOutcome RenderTemplateWith(int reportType, const VarSetArray& sets, const OutputOpener& openOutput) {
  TemplateText text;
  if (!ReadTemplate(StartDirPath(reportType == 0 ? "template1.html" : "template2.html"), text)) {
    ShowError(WindowText("CReportDlg", "读模板文件失败！"));
    return RenderOutcome::kTemplateFailed;
  }
  Pieces pieces;
  if (!SplitTemplate(std::string_view(text.buffer.get(), text.length), pieces)) {
    ShowError(WindowText("CReportDlg", "模板文件内容错误！"));
    return RenderOutcome::kTemplateFailed;
  }

  UniqueFd fd(openOutput());
  if (!fd.Valid()) {
    ShowError(WindowText("CReportDlg", "创建报告文件失败！请检查文件权限。"));
    return RenderOutcome::kOutputFailed;
  }
  ReportWriter out(fd.Get());
  out.Write(pieces.head);
  const std::size_t loopSets = sets.empty() ? 0 : sets.size() - 1;
  const SplitPiece body(pieces.body);
  for (std::size_t i = 0; i < loopSets && !out.Failed(); ++i) body.Write(out, sets[i]);
  static const VarSet kNoValues;
  WriteSubstituted(out, pieces.tail, sets.empty() ? kNoValues : sets.back());
  const bool written = out.Flush();
  const bool closed = fd.Close();
  if (!written || !closed) {
    ShowError(WindowText("CReportDlg", "创建报告文件失败！请检查文件权限。"));
    return RenderOutcome::kOutputFailed;
  }
  return RenderOutcome::kDone;
}

bool RenderTemplate(int reportType, const VarSetArray& sets, const std::string& outPath) {
  const OutputOpener openPath = [&outPath] { return CreateRegularFileForWriting(outPath); };
  return RenderTemplateWith(reportType, sets, openPath) == RenderOutcome::kDone;
}

}  // namespace kelvo
