#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace sarvo {
namespace {

constexpr long long kMaxPixels = 64LL * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void FailDecode(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are tolerated, except the end of the data before the end of the
// picture: libjpeg would fill the rest with grey and report success.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        FailDecode(info);
}

void IgnoreOutput(j_common_ptr) {}

// No object with a destructor lives in this frame, so the jump out of
// libjpeg back to setjmp skips nothing that needs cleaning up.
bool DecodeInto(jpeg_decompress_struct* info, ErrorManager* errors, const QByteArray* data, QImage* image)
{
    if (setjmp(errors->jump) != 0)
        return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(data->constData()),
                 static_cast<unsigned long>(data->size()));
    jpeg_read_header(info, TRUE);
    if (info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK)
        return false;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info->out_color_space = JCS_EXT_BGRA;
#else
    info->out_color_space = JCS_EXT_ARGB;
#endif
    jpeg_calc_output_dimensions(info);
    const long long pixels = static_cast<long long>(info->output_width) * info->output_height;
    if (pixels <= 0 || pixels > kMaxPixels)
        return false;
    *image = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height), QImage::Format_RGB32);
    if (image->isNull())
        return false;
    jpeg_start_decompress(info);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info->output_scanline));
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = FailDecode;
    errors.base.emit_message = OnMessage;
    errors.base.output_message = IgnoreOutput;
    QImage image;
    const bool ok = DecodeInto(&info, &errors, &data, &image);
    jpeg_destroy_decompress(&info);
    return ok ? image : QImage();
}

} // namespace sarvo
