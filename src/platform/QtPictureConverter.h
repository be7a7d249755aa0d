#pragma once

#include "objects/BuildServices.h"

#include <QByteArray>
#include <QImage>

namespace pagestead {

// The picture converter made with QImage. Transparent parts of a picture become white,
// as a JPEG file cannot keep them; the orientation stored in a JPEG file is ignored.
class QtPictureConverter final : public PictureConverter {
public:
    static constexpr int DEFAULT_QUALITY = 70;

    // A JPEG file is decoded at an eighth, a quarter or half of its size when that is
    // still at least the needed size; a Resize beyond the decoded size and SaveJPEG
    // without a Resize decode it again in full. A needed width or height of 0 sets no
    // limit in that direction.
    bool LoadFile(const std::string& path, int neededWidth = 0, int neededHeight = 0) override;
    // "bmp" and "dib" data may come with or without the BMP file header.
    bool LoadData(std::span<const std::uint8_t> data, const std::string& format) override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    // Large reductions go through steps of halving before the last smooth step.
    bool Resize(int width, int height) override;
    // The picture is encoded first, then written; a file that cannot be written gives
    // ERROR_CANNOT_WRITE with the system's reason in WriteError().
    bool SaveJPEG(const std::string& path) override;
    void Release() override;

    int Quality() const override { return m_quality; }
    void SetQuality(int quality) override;  // clamped to 0 to 100
    int FXError() const override { return m_error; }
    ErrorInfo WriteError() const override { return m_writeError; }

private:
    bool Decode(const QByteArray& encoded, int neededWidth, int neededHeight);
    bool DecodeInFull();
    bool Fail(int error);
    bool Succeed();

    QImage m_image;
    // The encoded picture while m_image is a reduced decoding of it.
    QByteArray m_encoded;
    int m_width = 0;
    int m_height = 0;
    int m_quality = DEFAULT_QUALITY;
    int m_error = 0;
    ErrorInfo m_writeError;
};

}  // namespace pagestead
