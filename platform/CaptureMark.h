#pragma once
// How Snapgrab's capture is told from any other picture on the clipboard: the program that
// starts it passes a fresh token after kTokenOption, and Snapgrab offers that token beside
// the picture as the data of kTokenType. The picture is read as kPictureType, which Snapgrab
// writes and the reader decodes in a tenth of the time PNG takes (an 8K screen: 0.1 s
// against 3 s); plain C++, shared by both programs.
namespace platform::capture {

inline constexpr char kTokenOption[] = "--token";
inline constexpr char kTokenType[] = "application/x-snapgrab-token";
inline constexpr char kPictureType[] = "image/bmp";
inline constexpr char kPictureFormat[] = "BMP";  // its name for the image reader

}  // namespace platform::capture
