#include "JpegToPng.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace kqsdk {
namespace {

// libjpeg's default error handler ends the process: ours jumps back instead.
struct JpegErrors {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

void jpegFail(j_common_ptr info) { longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
void jpegQuiet(j_common_ptr, int) {}

// A progressive file can declare scans without end; real pictures use a few.
constexpr long kMaxScans = 1000;
void limitScans(j_common_ptr info) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    if (decoder->is_decompressor && decoder->input_scan_number > kMaxScans)
        ERREXIT1(decoder, JERR_UNKNOWN_MARKER, 0);
}

struct PngSink {
    std::vector<uint8_t>* out;
};

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    try {
        sink->out->insert(sink->out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}
void pngFlush(png_structp) {}
void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngQuiet(png_structp, png_const_charp) {}

// Adobe writes CMYK inverted; libjpeg hands the samples over as stored.
void cmykToRgb(const JSAMPLE* cmyk, JSAMPLE* rgb, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        for (int i = 0; i < 3; ++i) {
            const unsigned ink = inverted ? cmyk[i] : 255u - cmyk[i];
            const unsigned black = inverted ? cmyk[3] : 255u - cmyk[3];
            rgb[i] = static_cast<JSAMPLE>((ink * black + 127) / 255);
        }
    }
}

// Decoding and encoding run row by row, so only one row and the growing PNG
// are held. All state lives in members, set before the setjmp that may
// return to it, so nothing depends on locals after a longjmp.
class Converter {
public:
    Converter() {
        m_decoder.err = jpeg_std_error(&m_jpegErrors.manager);
        m_jpegErrors.manager.error_exit = jpegFail;
        m_jpegErrors.manager.emit_message = jpegQuiet;
        m_progress.progress_monitor = limitScans;
    }
    ~Converter() {
        if (m_png != nullptr) png_destroy_write_struct(&m_png, &m_pngInfo);
        if (m_decoderCreated) jpeg_destroy_decompress(&m_decoder);
    }

    JpegToPngResult run(const uint8_t* jpeg, size_t length, std::vector<uint8_t>& out) {
        if (jpeg == nullptr || length == 0 || !readHeader(jpeg, length)) return JpegToPngResult::InvalidJpeg;
        try {
            m_row.resize(static_cast<size_t>(m_decoder.output_width) * m_decoder.output_components);
            m_rgbRow.resize(static_cast<size_t>(m_decoder.output_width) * 3);
        } catch (const std::bad_alloc&) {
            return JpegToPngResult::EncodeFailed;
        }
        out.clear();
        m_sink.out = &out;
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
        if (m_png == nullptr || (m_pngInfo = png_create_info_struct(m_png)) == nullptr)
            return JpegToPngResult::EncodeFailed;
        if (setjmp(m_jpegErrors.jump)) return JpegToPngResult::InvalidJpeg;
        if (setjmp(png_jmpbuf(m_png))) return JpegToPngResult::EncodeFailed;
        encodeRows();
        return JpegToPngResult::Done;
    }

private:
    bool readHeader(const uint8_t* jpeg, size_t length) {
        if (setjmp(m_jpegErrors.jump)) return false;
        jpeg_create_decompress(&m_decoder);
        m_decoderCreated = true;
        m_decoder.progress = &m_progress;
        jpeg_mem_src(&m_decoder, jpeg, static_cast<unsigned long>(length));
        if (jpeg_read_header(&m_decoder, TRUE) != JPEG_HEADER_OK) return false;
        m_cmyk = m_decoder.jpeg_color_space == JCS_CMYK || m_decoder.jpeg_color_space == JCS_YCCK;
        m_decoder.out_color_space = m_cmyk ? JCS_CMYK
                                    : m_decoder.num_components == 1 ? JCS_GRAYSCALE
                                                                    : JCS_RGB;
        jpeg_start_decompress(&m_decoder);
        return true;
    }

    void encodeRows() {
        const bool grey = m_decoder.out_color_space == JCS_GRAYSCALE;
        png_set_write_fn(m_png, &m_sink, pngWrite, pngFlush);
        png_set_IHDR(m_png, m_pngInfo, m_decoder.output_width, m_decoder.output_height, 8,
                     grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(m_png, m_pngInfo);
        while (m_decoder.output_scanline < m_decoder.output_height) {
            JSAMPROW row = m_row.data();
            jpeg_read_scanlines(&m_decoder, &row, 1);
            if (m_cmyk) {
                cmykToRgb(m_row.data(), m_rgbRow.data(), m_decoder.output_width, m_decoder.saw_Adobe_marker);
                row = m_rgbRow.data();
            }
            png_write_row(m_png, row);
        }
        png_write_end(m_png, m_pngInfo);
        jpeg_finish_decompress(&m_decoder);
    }

    jpeg_decompress_struct m_decoder{};
    JpegErrors m_jpegErrors{};
    jpeg_progress_mgr m_progress{};
    bool m_decoderCreated = false;
    bool m_cmyk = false;
    png_structp m_png = nullptr;
    png_infop m_pngInfo = nullptr;
    PngSink m_sink{};
    std::vector<JSAMPLE> m_row, m_rgbRow;
};

}  // namespace

JpegToPngResult jpegToPng(const uint8_t* jpeg, size_t jpegLength, std::vector<uint8_t>& png) {
    Converter converter;
    return converter.run(jpeg, jpegLength, png);
}

}  // namespace kqsdk
