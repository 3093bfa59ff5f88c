/*
 * Builds pictures and icon buttons from the shared makeImage; an icon button is a coloured face
 * with a picture over its middle.
 */
#include "scenes/tactics/presentation/Widgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressedTint.h"

namespace scenes::widgets {

engine::Image* picture(const std::string& name, engine::Transform* parent, const WidgetSpec& place,
                       std::shared_ptr<engine::Sprite> sprite, engine::Color tint) {
    engine::Image* image = makeImage(name, parent, place, tint);
    image->setSprite(std::move(sprite));
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

engine::Button* iconButton(const std::string& name, engine::Transform* parent, const WidgetSpec& place,
                           engine::Color color, std::shared_ptr<engine::Sprite> icon) {
    engine::Image* face = makeImage(name, parent, place, color);
    // A 100 by 100 face gets a 70 by 70 icon. Touches on the icon fall through to the face, which
    // is why the Button sits there.
    picture("Icon", face->transform(), centredOn(Middle, place.size * 0.7f),
            std::move(icon));
    face->gameObject()->addComponent<engine::PressedTint>();
    return face->gameObject()->addComponent<engine::Button>();
}

} // namespace scenes::widgets
