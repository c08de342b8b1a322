/*
 * Turns a title into a file name, a file name into a format, and a picture or bytes into a file.
 * Drawing is left to the render hook in a shared table, so writePictureFile gives a reason instead
 * of a file until that hook is set. Both writers check OutputFile's error before using its
 * descriptor, then end in abandon or commit.
 */
#include "platform/picture.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/outputfile.h"

namespace platform {

PictureHooks& pictureHooks() {
  static PictureHooks hooks;
  return hooks;
}

std::string pictureNameFor(const std::string& title) {
  std::string name;
  bool gap = false;
  for (const unsigned char c : title) {
    if (std::isalnum(c)) {
      // The hyphen waits for the next letter or digit, so neither end of the name gets one: "(A)
      // b!" becomes "a-b".
      if (gap && !name.empty()) name += '-';
      name += static_cast<char>(std::tolower(c));
      gap = false;
    } else {
      gap = true;
    }
  }
  return name.empty() ? "quorvane" : name;
}

std::optional<PictureFormat> pictureFormatOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.rfind('/');
  // A dot before the last slash belongs to a directory: "v1.2/plan" has no format.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = name.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return PictureFormat::png;
  if (extension == "svg") return PictureFormat::svg;
  if (extension == "pdf") return PictureFormat::pdf;
  return {};
}

std::string writePictureFile(const Picture& picture, const PictureFile& file) {
  const std::optional<PictureFormat> format = pictureFormatOf(file.name);
  if (!format) return "the name must end in .png, .svg or .pdf";
  const PictureHooks& hooks = pictureHooks();
  if (!hooks.render) return "pictures cannot be made here";
  // Written to a temporary file: a picture that cannot be made, or a write
  // that fails, leaves the old file as it was.
  OutputFile out(file.name);
  if (out.error() != 0) return std::strerror(out.error());
  std::string reason;
  if (!hooks.render(picture, *format, file, out.fd(), reason)) {
    out.abandon();
    return reason;
  }
  // Even after a complete render the commit can fail, and its errno becomes the reason.
  if (const int error = out.commit(); error != 0) return std::strerror(error);
  return {};
}

int writeWholeFile(const std::string& name, const std::string& bytes) {
  OutputFile out(name);
  if (out.error() != 0) return out.error();
  if (const int error = writeAll(out.fd(), bytes.data(), bytes.size()); error != 0) {
    out.abandon();
    return error;
  }
  return out.commit();
}

}  // namespace platform
