// Values that must resist casual editing, on top of the preference store. An entry's key is the
// digest of its name and its value is enciphered text, so one name is one entry whatever type it
// is read as. The cipher's key and vector are build settings.
#pragma once

#include <string>
#include <string_view>

namespace kalvora::CryptoPrefs {

// An entry that is missing, or that does not decipher, reads as the default. One that deciphers to
// something other than a number reads as 0 or false.
std::string GetString(std::string_view key, std::string_view defaultValue = "");
int GetInt(std::string_view key, int defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);
float GetFloat(std::string_view key, float defaultValue = 0);

void SetString(std::string_view key, std::string_view val);
void SetInt(std::string_view key, int val);
void SetBool(std::string_view key, bool val);
void SetFloat(std::string_view key, float val);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
// Clears the whole preference store, the plain entries too.
void DeleteAll();
void Save();

}  // namespace kalvora::CryptoPrefs
