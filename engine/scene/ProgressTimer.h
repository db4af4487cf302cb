#pragma once
// A sprite revealed in proportion to a percentage (0-100, kept in range), as a bar or a radial
// sweep.
//
// Bar: along each axis the shown part is (1 - rate) + percentage/100 * rate of the sprite, placed
// around the midpoint and pushed back inside the sprite: midpoint x = 0 grows from the left edge,
// 1 from the right, 0.5 from the middle; a rate of (1, 0) grows along x only.
// Radial: a sweep around the midpoint starting at twelve o'clock, clockwise (counter-clockwise when
// reversed).
#include <vector>

#include "engine/scene/Sprite.h"

namespace vx {

enum class ProgressTimerType { Radial, Bar };

class ProgressTimer : public Node {
  public:
    // Autoreleased; the sprite is retained (null: shows nothing until setSprite).
    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;
    virtual bool initWithSprite(Sprite* sprite);
    const char* typeName() const override { return "ProgressTimer"; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }
    bool isReverseProgress() const { return reverse_; }

    // Opacity and colour are the sprite's.
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override;
    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // The shown area as triangles in the unit square (x right, y up), three points each. Shared
    // with the progress-wipe transitions.
    static std::vector<Vec2> coverage(ProgressTimerType type, float fraction, Vec2 midpoint,
                                      Vec2 barChangeRate, bool reverse);

  private:
    Sprite* sprite_ = nullptr;  // retained, not a child
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace vx
