#include "ui/JpegImage.h"

#include <csetjmp>
#include <cstdio>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace tw {

namespace {

// libjpeg reports a failure by calling error_exit, which must not return; it jumps back to the
// step that was running. Warnings (such as data that ends early) count as failures too, so a
// damaged picture never shows half drawn.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf step;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->step, 1);
}

void jumpBackOnWarning(j_common_ptr info, int level) {
  if (level < 0) {
    jumpBack(info);
  }
}

// The two steps below hold nothing with a destructor, so a jump from inside libjpeg back to
// their setjmp skips only C frames. The image the pixels go into lives in the caller.

bool startDecoding(jpeg_decompress_struct& info, ErrorTrap& trap, const QByteArray& bytes) {
  if (setjmp(trap.step) != 0) {
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  return info.output_components == 3;
}

bool readRows(jpeg_decompress_struct& info, ErrorTrap& trap, unsigned char* pixels,
              qsizetype stride) {
  if (setjmp(trap.step) != 0) {
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + static_cast<qsizetype>(info.output_scanline) * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

QImage decodeJpeg(const QByteArray& bytes) {
  jpeg_decompress_struct info{};
  ErrorTrap trap{};
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = jumpBack;
  trap.manager.emit_message = jumpBackOnWarning;

  QImage image;
  if (startDecoding(info, trap, bytes)) {
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (!image.isNull() && !readRows(info, trap, image.bits(), image.bytesPerLine())) {
      image = QImage();
    }
  }
  jpeg_destroy_decompress(&info);
  return image;
}

}  // namespace tw
