// One decoded texture per picture name, shared by every sprite that shows it.
//
//   cache.prepare({"Menu.png", "Fish.png"});   // decoded ahead, on other cores where there are
//   auto t = cache.get("Menu.png");            // a texture without decoding on this frame
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

namespace sdl {
class Picture;
class Texture;
class Video;
}  // namespace sdl

class PicturePreparer;

class TextureCache {
 public:
  // `video` may be null (no drawing backend): every picture is then empty.
  TextureCache(sdl::Video* video, std::string assetDir);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  void setVideo(sdl::Video* video);
  // Null for a missing or broken picture, which is reported once on stderr by name. A picture
  // already decoded (prepared, or shown before) becomes a texture without decoding again.
  std::shared_ptr<sdl::Texture> get(const std::string& name);

  // Starts decoding these pictures ahead: on worker threads where the platform has them,
  // otherwise one a step (prepareStep). Names already decoded or under way are skipped; one
  // whose earlier decode found no picture, and that no sprite has asked for, is tried again.
  void prepare(const std::vector<std::string>& names);
  // Where the renderer draws pictures at other sizes from resized copies (the software one),
  // the copy of `name` at `width` x `height` is made ahead too, once the picture is a texture
  // and frames are drawn (a run that draws none needs none).
  void prepareResized(const std::string& name, int width, int height);
  // Called once a step. Without worker threads: decodes the next picture waiting, if any.
  // Where textures live in main memory: makes a few decoded pictures into textures (and their
  // copies asked for), so that no screen's first frame makes them.
  void prepareStep();
  // Waits until every picture asked for ahead is decoded and, where textures live in main
  // memory, made a texture (tests, benchmarks, tools).
  void finishPreparing();

  // Gives back what the screens so far hold on the graphics side: every texture in the
  // renderer's memory. The decoded pictures stay in main memory, so the next screen decodes
  // nothing it was prepared for or showed before. On a renderer whose textures live in main
  // memory (the software one) a texture is its decoded picture, and is kept as that.
  // Sprites keep the textures they hold.
  void purge();

  // Textures handed out since the last purge.
  size_t size() const { return textures_.size(); }
  // Pictures decoded from their files by `get` itself, on the caller's frame, so far.
  long decodesOnDemand() const { return decodesOnDemand_; }
  // Textures made from decoded pictures by `get` itself, so far.
  long texturesMadeOnDemand() const { return texturesOnDemand_; }
  // Every name that could not be loaded so far.
  const std::set<std::string>& missing() const { return missing_; }
  // Every picture name asked for so far (for checks against the asset catalogue).
  const std::set<std::string>& requested() const { return requested_; }
  const std::string& assetDir() const { return assetDir_; }

 private:
  std::shared_ptr<sdl::Picture> pictureFor(const std::string& name);
  // Makes decoded pictures into kept textures until about `pixels` are made; false when no
  // decoded picture was waiting.
  bool makeTexturesAhead(long pixels);
  // Makes resized copies asked for ahead until about `pixels` are made; false when none was made.
  bool makeCopiesAhead(long pixels);

  struct Size {
    int width, height;
  };
  std::map<std::string, std::vector<Size>> resizedAhead_;  // not made yet

  sdl::Video* video_;
  std::string assetDir_;
  std::map<std::string, std::shared_ptr<sdl::Texture>> textures_;
  // Decoded and waiting for a screen: a picture in main memory, or on a renderer whose textures
  // live in main memory, the texture itself.
  struct Ready {
    std::shared_ptr<sdl::Picture> picture;
    std::shared_ptr<sdl::Texture> texture;
  };
  std::map<std::string, Ready> ready_;
  std::unique_ptr<PicturePreparer> preparer_;
  long decodesOnDemand_ = 0;
  long texturesOnDemand_ = 0;
  std::set<std::string> missing_;
  std::set<std::string> requested_;
};

}  // namespace engine
