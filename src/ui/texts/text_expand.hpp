// Dresses up the Text on its node. Each of its three effects has a switch:
//
//   gradient   with topLeft, topRight, bottomRight and bottomLeft, which tint the text's corners
//   spacing    with wordSpace between characters and lineSpace between lines; the text stays
//              aligned as it was
//   underline  with lineHeight, lineOffset (up from the line's bottom), lineColor, lineCentered
//              (through the line's middle) and lineRanges ("begin end ...", counting visible
//              characters; all of them without it)
#pragma once

#include <vector>

#include "engine/text/text_style.hpp"
#include "engine/ui/graphic.hpp"

namespace kalvora {

class TextExpand : public MeshEffect {
 public:
  void ModifyMesh(Mesh& mesh) override;

 protected:
  void Bind(Binder& binder) override;

 private:
  void Spread(Mesh& mesh, TextAlign align) const;
  void Tint(Mesh& mesh) const;
  void Underline(Mesh& mesh) const;

  bool gradient_ = false;
  Color topLeft_;
  Color topRight_;
  Color bottomRight_;
  Color bottomLeft_;

  bool spacing_ = false;
  float wordSpace_ = 0;
  float lineSpace_ = 0;

  bool underline_ = false;
  float lineHeight_ = 3;
  float lineOffset_ = 0;
  Color lineColor_ = kBlack;
  bool lineCentered_ = false;
  std::vector<int> lineRanges_;
};

}  // namespace kalvora
