#pragma once
// Stand-in for the campaign location record until the catalogue is built: only what the battle screen reads.
namespace tv {

class LocationInfo {
 public:
  /// The battle puts a dark backdrop behind the unit order buttons.
  bool ShowUnitActionsDarkBackground() const { return _showUnitActionsDarkBackground; }

  bool _showUnitActionsDarkBackground = false;
};

}  // namespace tv
