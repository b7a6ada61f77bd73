// Pictures held by picture elements. A graphic knows its size and draws itself
// at a point of a surface; a picture holds one graphic, read from the stored
// form kept in a window definition.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

class Surface;

// How a reader keeps the bytes it is given: a copy of its own, or where they
// lie, for bytes that outlive what it makes (a block compiled into the program).
enum class TKeep { Copy, InPlace };

class TGraphic {
  public:
    virtual ~TGraphic() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Empty() const { return Width() == 0 || Height() == 0; }
    // Draws at its natural size with its top-left pixel at (x, y).
    virtual void Draw(Surface& surface, int x, int y) const = 0;
};

class TPicture {
  public:
    TGraphic* Graphic() const { return graphic_.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> g) { graphic_ = std::move(g); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

  private:
    std::unique_ptr<TGraphic> graphic_;
};
