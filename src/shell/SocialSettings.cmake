# Build settings of the store's free rewards: the game's social pages, as a web address and, where the
# network's app can open it directly, an app address; and the store link every shared picture's text
# begins with.
set(SOCIAL_FACEBOOK_URL "https://www.facebook.com/DunmoorStudio" CACHE STRING "The game's Facebook page")
set(SOCIAL_FACEBOOK_APP_URL "fb://page/DunmoorStudio" CACHE STRING "The Facebook page in the Facebook app")
set(SOCIAL_TWITTER_URL "https://twitter.com/DunmoorStudio" CACHE STRING "The game's Twitter page")
set(SOCIAL_TWITTER_APP_URL "twitter://user?screen_name=DunmoorStudio" CACHE STRING
  "The Twitter page in the Twitter app")
set(SOCIAL_GOOGLE_PLUS_URL "https://plus.google.com/+DunmoorStudio" CACHE STRING "The game's Google+ page")
set(PLATFORM_SHARE_LINK "https://dunmoor-studio.com/get/baccarat" CACHE STRING
  "Short address of the game's store page that every shared picture's text begins with")
target_compile_definitions(game_shell PRIVATE PLATFORM_SHARE_LINK="${PLATFORM_SHARE_LINK}"
  SOCIAL_FACEBOOK_URL="${SOCIAL_FACEBOOK_URL}" SOCIAL_FACEBOOK_APP_URL="${SOCIAL_FACEBOOK_APP_URL}"
  SOCIAL_TWITTER_URL="${SOCIAL_TWITTER_URL}" SOCIAL_TWITTER_APP_URL="${SOCIAL_TWITTER_APP_URL}"
  SOCIAL_GOOGLE_PLUS_URL="${SOCIAL_GOOGLE_PLUS_URL}")
