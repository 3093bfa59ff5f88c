#include "scenes/tactics/presentation/Widgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes::widgets {

using engine::GameObject;
using engine::RectTransform;

Place fill() {
    Place place;
    place.stretch = true;
    return place;
}

GameObject* group(const std::string& name, engine::Transform& parent, const Place& place) {
    GameObject* object = GameObject::createWith<RectTransform>(name);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->setParent(&parent, false);
    if (place.stretch) {
        rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
        return object;
    }
    rect->setAnchors(place.anchor, place.anchor);
    rect->setPivot(place.pivot);
    rect->setSizeDelta(place.size);
    rect->setAnchoredPosition(place.offset);
    return object;
}

engine::Image* panel(const std::string& name, engine::Transform& parent, const Place& place,
                     engine::Color color, std::shared_ptr<engine::Sprite> sprite) {
    auto* image = group(name, parent, place)->addComponent<engine::Image>();
    image->setColor(color);
    image->setSprite(std::move(sprite));
    image->setPreserveAspect(image->sprite() != nullptr);
    return image;
}

engine::Text* label(const std::string& name, engine::Transform& parent, const Place& place,
                    const std::string& text, const TextStyle& style) {
    auto* made = group(name, parent, place)->addComponent<engine::Text>();
    made->setText(text);
    made->setFontSize(style.fontSize);
    made->setColor(style.color);
    made->setAlignment(style.alignment);
    made->setRaycastTarget(false);
    return made;
}

engine::Button* button(const std::string& name, engine::Transform& parent, const Place& place,
                       engine::Color color, const std::string& caption,
                       std::shared_ptr<engine::Sprite> icon) {
    engine::Image* face = panel(name, parent, place, color);
    engine::Transform& root = *face->transform();
    if (icon) {
        Place inner{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {place.size.x * 0.7f, place.size.y * 0.7f}};
        panel(name + "Icon", root, inner, engine::Color::white(), std::move(icon))->setRaycastTarget(false);
    }
    if (!caption.empty()) {
        label(name + "Caption", root, fill(), caption, {static_cast<int>(place.size.y * 0.42f)});
    }
    return face->gameObject()->addComponent<engine::Button>();
}

} // namespace scenes::widgets
