/*
 * Keeps the raw text beside the runs split from it, and hands the runs to the draw list as one
 * item. The runs are rebuilt whenever the text or the rich text setting changes, so drawing does
 * no parsing.
 */
#include "engine/ui/Text.h"

#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::setText(std::string text) {
    text_ = std::move(text);
    parse();
    // The trace gets the raw text, tags included.
    Trace::record("label", {{"name", gameObject()->name()}, {"text", text_}});
}

void Text::setSupportRichText(bool richText) {
    richText_ = richText;
    parse();
}

void Text::parse() {
    if (richText_) {
        runs_ = parseRichText(text_);
    } else {
        // Without rich text the whole string is one run with no colour, so tags show as typed.
        runs_.clear();
        if (!text_.empty()) {
            runs_.push_back({text_, std::nullopt});
        }
    }
}

void Text::appendDrawItems(const RectTransform& rect, const Rect& localRect, float groupAlpha,
                           std::vector<UiDrawItem>& out) const {
    if (runs_.empty()) {
        return;
    }
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.corners = rect.worldCornersOf(localRect);
    item.size = localRect.size();
    item.color = color().withAlpha(color().a * groupAlpha);
    item.runs = runs_;
    item.fontSize = fontSize_;
    item.alignment = alignment_;
    item.lineSpacing = lineSpacing_;
    out.push_back(item);
}

} // namespace engine
