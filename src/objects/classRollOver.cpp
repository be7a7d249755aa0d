/*
 * Saves and loads a text's scrolling settings in a fixed order, and wraps HTML in a MARQUEE
 * element built from them.
 */
#include "objects/classRollOver.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classRollOver::PutInFile(RecordWriter& f) const
{
    // GetFromFile reads these six fields in this same order.
    f.Boolean(Enabled);
    f.Integer(Height);
    f.Integer(Mode);
    f.Integer(Direction);
    f.Boolean(MouseStop);
    f.Integer(Speed);
}

void classRollOver::GetFromFile(RecordReader& f)
{
    f.Boolean(Enabled, "RollOver.Enabled");
    f.Integer(Height, "RollOver.Height");
    f.Integer(Mode, "RollOver.Mode");
    f.Integer(Direction, "RollOver.Direction");
    f.Boolean(MouseStop, "RollOver.MouseStop");
    f.Integer(Speed, "RollOver.Speed");
}

std::string classRollOver::BuildHTML(const std::string& sCode) const
{
    static constexpr const char* BEHAVIOURS[] = {"scroll", "slide", "alternate"};
    static constexpr const char* DIRECTIONS[] = {"up", "down"};
    std::string html = "<MARQUEE behavior=";
    // A Mode or Direction out of range leaves its attribute value empty, as in "behavior=
    // direction=up", rather than failing.
    if (Mode >= 0 && Mode <= 2)
        html += BEHAVIOURS[Mode];
    html += " direction=";
    if (Direction >= 0 && Direction <= 1)
        html += DIRECTIONS[Direction];
    html += " height=" + std::to_string(Height);
    // The scroll delay is fixed at 1. With Mode 0, Direction 0, Height 150 and Speed 5, the tag
    // opens as <MARQUEE behavior=scroll direction=up height=150 scrolldelay=1 scrollamount=5>.
    html += " scrolldelay=1 scrollamount=" + std::to_string(Speed);
    if (MouseStop)
        html += " onmouseover='this.stop()' onmouseout='this.start()'";
    return html + ">" + sCode + "</MARQUEE>";
}

}  // namespace pagestead
