/*
 * Writes and reads the user's template as one flat sequence of twenty-five fields, area by area:
 * body, top, menu, main, then bottom. The two methods list the fields in the same order, so a
 * field added, dropped or moved must change both alike.
 */
#include "document/classCustom.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"

namespace pagestead {

void classCustom::PutInFile(RecordWriter& f) const
{
    f.Integer(BodyType);
    // The five image fields are among the paths ForEachStoredPath visits, so a save may write them
    // relative to the project's folder.
    f.Text(BodyImage, "Custom.BodyImage");
    f.Colour(BodyColor);
    f.Boolean(BodyShadow);
    f.Colour(BodyShadowColor);
    f.Integer(TopType);
    f.Text(TopImage, "Custom.TopImage");
    f.Colour(TopColor);
    // FontGroup stores the size rounded to whole points, so 12.5 comes back from the file as 12.
    f.FontGroup(TopFont, "Custom.TopFont");
    f.Colour(TopFontColor);
    f.Integer(TopHeight);
    f.Integer(MenuType);
    f.Text(MenuImage, "Custom.MenuImage");
    f.Colour(MenuColor);
    f.Integer(MainType);
    f.Text(MainImage, "Custom.MainImage");
    f.Colour(MainColor);
    f.FontGroup(MainFont, "Custom.MainFont");
    f.Colour(MainFontColor);
    f.Integer(BottomType);
    f.Text(BottomImage, "Custom.BottomImage");
    f.Colour(BottomColor);
    f.FontGroup(BottomFont, "Custom.BottomFont");
    f.Colour(BottomFontColor);
    f.Integer(BottomHeight);
}

void classCustom::GetFromFile(RecordReader& f)
{
    // Only the reader names every field. The writer names just texts and fonts, the fields where a
    // lossy conversion or a length error can occur.
    f.Integer(BodyType, "Custom.BodyType");
    f.Text(BodyImage, "Custom.BodyImage");
    f.Colour(BodyColor, "Custom.BodyColor");
    f.Boolean(BodyShadow, "Custom.BodyShadow");
    f.Colour(BodyShadowColor, "Custom.BodyShadowColor");
    f.Integer(TopType, "Custom.TopType");
    f.Text(TopImage, "Custom.TopImage");
    f.Colour(TopColor, "Custom.TopColor");
    f.FontGroup(TopFont, "Custom.TopFont");
    f.Colour(TopFontColor, "Custom.TopFontColor");
    f.Integer(TopHeight, "Custom.TopHeight");
    f.Integer(MenuType, "Custom.MenuType");
    f.Text(MenuImage, "Custom.MenuImage");
    f.Colour(MenuColor, "Custom.MenuColor");
    f.Integer(MainType, "Custom.MainType");
    f.Text(MainImage, "Custom.MainImage");
    f.Colour(MainColor, "Custom.MainColor");
    f.FontGroup(MainFont, "Custom.MainFont");
    f.Colour(MainFontColor, "Custom.MainFontColor");
    f.Integer(BottomType, "Custom.BottomType");
    f.Text(BottomImage, "Custom.BottomImage");
    f.Colour(BottomColor, "Custom.BottomColor");
    f.FontGroup(BottomFont, "Custom.BottomFont");
    f.Colour(BottomFontColor, "Custom.BottomFontColor");
    f.Integer(BottomHeight, "Custom.BottomHeight");
}

}  // namespace pagestead
