#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

// A label. With rich text on (the default), colour tags such as "<color=#FF0000>10</color>" are
// split into coloured runs for the backend; `plainText` is what reads on screen. Every text set
// is traced as a "label" event with the object's name and the text.
class Text final : public Graphic {
public:
    static constexpr Color DefaultColor{0.19607843f, 0.19607843f, 0.19607843f, 1.0f};

    Text() : Graphic(DefaultColor) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int pixels) { fontSize_ = pixels; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // Multiplies the font's line height.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool richText);

    const std::vector<TextRun>& runs() const { return runs_; }
    std::string plainText() const { return engine::plainText(runs_); }

    void appendDrawItems(const RectTransform& rect, const Rect& localRect, float groupAlpha,
                         std::vector<UiDrawItem>& out) const override;

private:
    void parse();

    std::string text_;
    std::vector<TextRun> runs_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
};

} // namespace engine
