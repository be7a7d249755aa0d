#include "objects/frmClass.h"

#include "util/TextHelpers.h"

#include <cmath>

namespace pagestead {

frmClass::frmClass(TextMeasurer& measurer, PictureConverter& converter, MessageService& messages)
    : m_measurer(measurer), m_converter(converter), m_messages(messages)
{
    m_converter.SetQuality(70);
}

int frmClass::GetTextHeight(std::string& sText, int iWidth, int iMaxHeight)
{
    if (Trim(sText).empty())
        return 0;
    const int lineHeight = static_cast<int>(std::nearbyint(m_measurer.LineHeightTwips(Font) / 15.0));
    const int lines = m_measurer.WrapPlainText(sText, Font, iWidth * 15);
    int height = lines * lineHeight;
    if (iMaxHeight > 0 && height > iMaxHeight && lineHeight > 0) {
        int kept = lines - 1;
        while (kept > 0 && kept * lineHeight > iMaxHeight)
            --kept;
        height = kept * lineHeight;
        // The first kept lines, each with its CR LF; the last CR LF and three more
        // characters make room for "...".
        std::string cut;
        std::size_t start = 0;
        for (int i = 0; i < kept; ++i) {
            const auto end = sText.find("\r\n", start);
            cut += sText.substr(start, end == std::string::npos ? std::string::npos : end - start);
            cut += "\r\n";
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
        cut.resize(cut.size() >= 5 ? cut.size() - 5 : 0);
        sText = cut + "...";
    }
    return height;
}

}  // namespace pagestead
